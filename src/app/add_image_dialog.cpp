/*
 * Builds the dialog once and reads it back as a NewImage. The size box and the two number fields
 * are kept in step by sizeChosen: a preset writes its side into both fields and locks them, Custom
 * unlocks them. choice can therefore read the fields alone, whatever the box shows. ask runs the
 * dialog and gives a value only after OK; the widgets live on, so the next call opens on the last
 * settings.
 */
#include "app/add_image_dialog.h"

#include "app/form_kit.h"
#include "app/widget_building.h"
#include "edit/family_commands.h"
#include "services/language_pack.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace pv {

frmAddImage::frmAddImage(const FormKit& kit, QWidget* parent) : QDialog(parent), m_kit(kit) {
    setObjectName(QStringLiteral("frmAddImage"));
    setWindowTitle(QStringLiteral("Add Image"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(290, 196);
    paint(this, QPalette::Window, QColor(FormBack));

    auto* size = place<QGroupBox>(this, "Frame1", QRect(8, 4, 274, 78), QStringLiteral("Size"));
    m_size = place<QComboBox>(size, "cmbSize", QRect(10, 20, 100, 22));
    // arg fills both %1 markers at once, so 16 becomes 16 x 16. The entries keep the order of
    // Sides, which lets sizeChosen use the row as its index.
    for (int side : Sides) m_size->addItem(QStringLiteral("%1 x %1").arg(side));
    m_size->addItem(QStringLiteral("Custom")); // worded when shown
    // Row 3 is 32, the number the two fields start with.
    m_size->setCurrentIndex(3);
    auto field = [size](const char* labelName, const char* text, const char* name, int left) {
        auto* label = place<QLabel>(size, labelName, QRect(left, 4, 60, 15), QString::fromLatin1(text));
        auto* spin = place<QSpinBox>(size, name, QRect(left, 20, 56, 22));
        spin->setRange(1, LargestImageSide);
        spin->setValue(32);
        spin->setProperty(NoLanguageProperty, true);
        label->setBuddy(spin);
        return spin;
    };
    m_width = field("Label1", "Width:", "txtW", 118);
    m_height = field("Label2", "Height:", "txtH", 178);
    auto* sizeLabel = place<QLabel>(size, "Label3", QRect(10, 48, 258, 24), QStringLiteral("Up to 256 x 256 pixels."));
    sizeLabel->setWordWrap(true);
    connect(m_size, &QComboBox::activated, this, &frmAddImage::sizeChosen);

    auto* kind = place<QGroupBox>(this, "Frame2", QRect(8, 86, 274, 70), QStringLiteral("Picture"));
    m_blank = place<QRadioButton>(kind, "optBlank", QRect(10, 20, 258, 18), QStringLiteral("Blank (transparent)"));
    m_copy = place<QRadioButton>(kind, "optCopy", QRect(10, 42, 258, 18),
                                 QStringLiteral("The current image, scaled to the size"));
    m_copy->setChecked(true);

    auto* ok = place<QPushButton>(this, "cmdOK", QRect(64, 164, 76, 24), QStringLiteral("OK"));
    auto* cancel = place<QPushButton>(this, "cmdCancel", QRect(150, 164, 76, 24), QStringLiteral("Cancel"));
    for (QPushButton* b : {ok, cancel}) paint(b, QPalette::Button, QColor(ButtonBack));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated comes only from the user, so the starting row is applied by hand; it locks the
    // fields at 32 x 32.
    sizeChosen(m_size->currentIndex());
}

void frmAddImage::sizeChosen(int index) {
    // Custom is recognised by being the last row, not by its text, which changes with the
    // language. It keeps the numbers of the preset before it: 48 and then Custom starts at 48 x
    // 48.
    const bool custom = index == m_size->count() - 1;
    m_width->setEnabled(custom);
    m_height->setEnabled(custom);
    if (!custom) {
        m_width->setValue(Sides[index]);
        m_height->setValue(Sides[index]);
    }
}

Dialogs::NewImage frmAddImage::choice() const {
    // optBlank needs no reading: the two radio buttons share a parent and exclude each other, so
    // an unchecked optCopy means blank.
    return {QSize(m_width->value(), m_height->value()), m_copy->isChecked()};
}

std::optional<Dialogs::NewImage> frmAddImage::ask() {
    if (exec() == QDialog::Accepted) return choice();
    return std::nullopt;
}

void frmAddImage::showEvent(QShowEvent* event) {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Frame", {"Frame1", "Frame2"}},
                 {"Button", {"cmdOK", "cmdCancel"}},
                 {"Label", {"Label1", "Label2", "Label3"}},
                 {"Radio", {"optBlank", "optCopy"}}});
    m_size->setItemText(m_size->count() - 1, m_kit.msg(MsgCustomSize));
    QDialog::showEvent(event);
}

} // namespace pv
