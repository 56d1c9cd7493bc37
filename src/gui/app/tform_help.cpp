/*
 * The help dialog loads its form. Activating the link on its label opens the documentation file
 * through the desktop's handler for local files, whatever target the link itself names.
 */
#include "gui/app/tform_help.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "gui/app/documentation_file.h"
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
    // The folder of the running executable, so an installed program finds its installed README.
    return QUrl::fromLocalFile(DocumentationFile(QCoreApplication::applicationDirPath()));
}

} // namespace joltscope
