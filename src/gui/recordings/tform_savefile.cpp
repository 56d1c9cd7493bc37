/*
 * A non-modal window whose label is rewritten for each file a command handles.
 */
#include "gui/recordings/tform_savefile.h"

#include <QScreen>

#include "ui_TForm_SaveFile.h"

namespace joltscope {

TForm_SaveFile::TForm_SaveFile(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_SaveFile>()) {
    ui_->setupUi(this);
}

TForm_SaveFile::~TForm_SaveFile() = default;

void TForm_SaveFile::ShowProgress(const QString& text) {
    ui_->RzLabel_Show->setText(text);
    if (!isVisible()) {
        // Centred only when first shown, on its own screen; with no screen it appears where it is.
        if (const QScreen* desktop = screen())
            move(desktop->availableGeometry().center() - rect().center());
        show();
    }
    // Painted at once, because the caller's loop does not return to the event loop between files.
    repaint();
}

QString TForm_SaveFile::ProgressText() const {
    return ui_->RzLabel_Show->text();
}

} // namespace joltscope
