#pragma once
// What every window of the program dresses itself with: the loaded language
// file (texts of controls) and its messages. One object, shared by the main
// window and the modal windows, so a language switch reaches all of them.

#include "document/editor.h"
#include "services/ini_reader.h"

#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

namespace pv {

class FormKit {
public:
    IniFile language;                          // the language file in use
    const LanguageState* messages = nullptr;   // the editor's message table

    QString msg(int index) const { return messages ? messages->msg(index) : LanguageState().msg(index); }
    // The language file's texts, then the skin style of the window and of the
    // named children: {{"Button", {"cmdOK", "cmdCancel"}}, ...}; then the
    // window grows where its texts need more room (fitToTexts).
    void dress(QWidget* window, const QString& windowStyle,
               std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>>
                   childStyles) const;
};

} // namespace pv
