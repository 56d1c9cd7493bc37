#include "gui/app/tform_help.h"

#include <QDesktopServices>

#include "ui_TForm_Help.h"

namespace joltscope {

TForm_Help::TForm_Help(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::TForm_Help>()) {
    ui_->setupUi(this);
    connect(ui_->Label_Documentation, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(DocumentationUrl()); });
}

TForm_Help::~TForm_Help() = default;

QUrl TForm_Help::DocumentationUrl() {
    // The program is run from its build tree; its documentation is the README beside the sources.
    return QUrl::fromLocalFile(QString::fromUtf8(JOLTSCOPE_DOCUMENTATION_FILE));
}

} // namespace joltscope
