#pragma once
// "Make Every Size": a tick for each of the usual icon sizes to make from the
// current image. Sizes the icon holds already are marked with a star, the
// current image's own size is not offered; OK needs one tick at least.

#include "document/dialogs.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QPushButton;

namespace pv {

class FormKit;

class frmEverySize : public QDialog {
    Q_OBJECT
  public:
    frmEverySize(const FormKit& kit, const Dialogs::EverySizeRequest& request,
                 QWidget* parent = nullptr);

    // Shows the window modally: the ticked sides on OK, nothing when cancelled.
    std::optional<QList<int>> ask();
    // The sides ticked now, smallest first.
    QList<int> chosen() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ticksChanged();

    const FormKit& m_kit;
    QList<QCheckBox*> m_sizes; // one per EverySizeSides
    QPushButton* m_ok = nullptr;
};

} // namespace pv
