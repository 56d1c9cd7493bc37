// The help window: which program and version this is, its licence and where its
// documentation lives.
#pragma once

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class TForm_Help;
}

namespace joltscope {

class TForm_Help : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Help(QWidget* parent = nullptr);
    ~TForm_Help() override;

    static QUrl DocumentationUrl();

private:
    std::unique_ptr<Ui::TForm_Help> ui_;
};

} // namespace joltscope
