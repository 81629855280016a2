#pragma once
// Dialogs answered from a script, with a record of what was asked: the tests'
// side of the dialogs seam.

#include "document/dialogs.h"
#include "formats/icon_family.h"

#include <QPoint>
#include <QStringList>
#include <deque>
#include <functional>

namespace pv::test {

class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text, title;
        Buttons buttons;
        Icon icon;
    };

    // Answers, taken in order; an empty queue answers Ok/Yes/cancel as noted.
    std::deque<Answer> answers;                       // default: Ok / Yes
    std::deque<std::optional<FileChoice>> files;      // default: cancelled
    std::deque<std::optional<Colour>> colours;        // default: cancelled
    std::deque<std::optional<int>> depths;            // default: 8
    std::deque<std::optional<ImageDepth>> imageDepths; // default: cancelled
    std::vector<std::pair<ImageDepth, bool>> imageDepthRequests; // what each opened on, and `several`
    std::deque<std::optional<QPoint>> hotspots;       // default: cancelled
    std::deque<std::optional<FontChoice>> fonts;      // default: cancelled
    std::deque<std::optional<PlacedText>> texts;      // default: cancelled
    std::deque<std::optional<ImportResult>> imports;  // default: cancelled
    std::deque<std::optional<QSize>> iconSizes;       // default: cancelled
    std::deque<std::optional<CursorSetForm>> cursorSets; // default: cancelled
    std::deque<std::optional<QList<int>>> everySizes; // default: cancelled
    std::deque<std::optional<NewImage>> newImages;    // default: cancelled

    // Record.
    std::vector<Message> messages;
    std::vector<FileRequest> fileRequests;
    std::vector<FontChoice> fontRequests;
    std::vector<Colour> textColours;        // the colour each text dialog was shown with
    std::vector<ImportRequest> importRequests;
    int processEventsCalls = 0;
    int iconSizeRequests = 0;
    std::vector<CursorSetForm> cursorSetRequests; // what each cursor-set window opened on
    std::vector<EverySizeRequest> everySizeRequests; // what each Make Every Size window opened on
    // How often each window that hands nothing back was shown.
    int composerShown = 0, viewerShown = 0, aboutShown = 0;
    QStringList manualPages; // the page of each help window shown
    std::vector<IconFamily> windowsLooks; // the family each Windows look window showed
    // The hotspot answer is written by this callback (the real dialog writes
    // the cursor file itself); set it in a test that saves cursors.
    std::function<bool(const QString&, const QString&, QPoint)> writeCursor;

    Answer message(const QString& text, const QString& title, Buttons buttons,
                   Icon icon) override {
        messages.push_back({text, title, buttons, icon});
        if (answers.empty()) return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<FileChoice> openFile(const FileRequest& request) override {
        return nextFile(request);
    }
    std::optional<FileChoice> saveFile(const FileRequest& request) override {
        return nextFile(request);
    }
    std::optional<Colour> chooseColour(Colour) override { return take(colours, std::nullopt); }
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override {
        fontRequests.push_back(initial);
        return take(fonts, std::optional<FontChoice>());
    }
    std::vector<int> initialDepths;                 // what each depth window started at
    std::vector<std::optional<QPoint>> initialHotspots; // likewise the hotspot windows
    std::optional<int> askSaveDepth(int initialDepth) override {
        initialDepths.push_back(initialDepth);
        return take(depths, std::optional<int>(8));
    }
    std::optional<ImageDepth> askImageDepth(const ImageDepth& initial, bool several) override {
        imageDepthRequests.emplace_back(initial, several);
        return take(imageDepths, std::optional<ImageDepth>());
    }
    bool setCursorHotspot(const QString& tempIcon, const QString& target,
                          std::optional<QPoint> initial) override {
        initialHotspots.push_back(initial);
        const auto spot = take(hotspots, std::optional<QPoint>());
        if (!spot) return false;
        return writeCursor ? writeCursor(tempIcon, target, *spot) : true;
    }
    std::optional<PlacedText> placeText(Colour colour) override {
        textColours.push_back(colour);
        return take(texts, std::optional<PlacedText>());
    }
    std::optional<ImportResult> importPicture(const ImportRequest& request) override {
        importRequests.push_back(request);
        return take(imports, std::optional<ImportResult>());
    }
    std::optional<QSize> askIconSize() override {
        ++iconSizeRequests;
        return take(iconSizes, std::optional<QSize>());
    }
    std::optional<CursorSetForm> askCursorSet(const CursorSetForm& initial) override {
        cursorSetRequests.push_back(initial);
        return take(cursorSets, std::optional<CursorSetForm>());
    }
    std::optional<QList<int>> askEverySize(const EverySizeRequest& request) override {
        everySizeRequests.push_back(request);
        return take(everySizes, std::optional<QList<int>>());
    }
    std::optional<NewImage> askNewImage() override { return take(newImages, std::optional<NewImage>()); }
    void composeAnimatedCursor(Editor&) override { ++composerShown; }
    void viewAnimatedCursor(Editor&) override { ++viewerShown; }
    void showAbout() override { ++aboutShown; }
    void showWindowsLook(const IconFamily& family, Colour) override { windowsLooks.push_back(family); }
    void showManual(const QString& page) override { manualPages << page; }
    void processEvents() override { ++processEventsCalls; }

private:
    std::optional<FileChoice> nextFile(const FileRequest& request) {
        fileRequests.push_back(request);
        return take(files, std::optional<FileChoice>());
    }
    template <class Q, class D> static auto take(Q& queue, D fallback) -> typename Q::value_type {
        if (queue.empty()) return fallback;
        auto v = queue.front();
        queue.pop_front();
        return v;
    }
};

} // namespace pv::test
