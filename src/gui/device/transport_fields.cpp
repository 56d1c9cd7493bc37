/*
 * Moves the six transport texts between a recorder's TransportInfo and the device window's edits.
 * ShowTransportInfo decodes each fixed-width field with the code page into its edit.
 * ReadTransportInfo encodes each edit back and stores a field only when it fits. It returns the
 * first problem, named by the caption label beside the edit, or an empty string when every field
 * was stored.
 */
#include "gui/device/transport_fields.h"

#include <QCoreApplication>

#include "core/device/device_text.h"
#include "ui_TForm_DeviceSet.h"

namespace joltscope {
namespace {

template <std::size_t Width>
void ShowField(QLineEdit& edit, const FixedText<Width>& field, CodePage codePage) {
    edit.setText(QString::fromStdString(DecodeText(TextOf(field), codePage)));
}

template <std::size_t Width>
QString ReadField(const QLineEdit& edit, const QLabel& caption, CodePage codePage,
                  FixedText<Width>& field) {
    std::string bytes;
    const QString name = caption.text().trimmed();
    // EncodeField fills bytes and reports whether the encoded text fits Width bytes. The field is
    // assigned only on Fits, so an edit that fails leaves the record's old value in place.
    switch (EncodeField(edit.text().toStdString(), codePage, Width, bytes)) {
    case FieldFit::Fits:
        field = MakeFixedText<Width>(bytes);
        return {};
    case FieldFit::TooLong:
        // Width is the field's capacity in bytes, for example 16 for a FixedText<16>. That is why
        // the message speaks of bytes, not characters.
        return QCoreApplication::translate("TForm_DeviceSet",
                                           "\"%1\" is too long: the recorder keeps %2 bytes")
            .arg(name)
            .arg(Width);
    case FieldFit::NotInCodePage:
        return QCoreApplication::translate("TForm_DeviceSet",
                                           "\"%1\" has characters that the recorder cannot keep")
            .arg(name);
    }
    // Reached only for a result outside the three cases; the field is left unchanged and no
    // problem is reported.
    return {};
}

} // namespace

void ShowTransportInfo(Ui::TForm_DeviceSet& ui, const TransportInfo& transport, CodePage codePage) {
    ShowField(*ui.RzEdit_VehicleType, transport.vehicleType, codePage);
    ShowField(*ui.RzEdit_VehicleNum, transport.vehicleNum, codePage);
    ShowField(*ui.RzEdit_Goods, transport.goods, codePage);
    ShowField(*ui.RzEdit_StartPos, transport.startPos, codePage);
    ShowField(*ui.RzEdit_EndPos, transport.endPos, codePage);
    ShowField(*ui.RzEdit_DriverName, transport.driverName, codePage);
}

QString ReadTransportInfo(const Ui::TForm_DeviceSet& ui, CodePage codePage,
                          TransportInfo& transport) {
    // The braced list evaluates all six ReadField calls before the loop starts. Every field that
    // fits is stored even when an earlier one failed.
    for (const QString& problem :
         {ReadField(*ui.RzEdit_VehicleType, *ui.RzLabel30, codePage, transport.vehicleType),
          ReadField(*ui.RzEdit_VehicleNum, *ui.RzLabel39, codePage, transport.vehicleNum),
          ReadField(*ui.RzEdit_Goods, *ui.RzLabel43, codePage, transport.goods),
          ReadField(*ui.RzEdit_StartPos, *ui.RzLabel45, codePage, transport.startPos),
          ReadField(*ui.RzEdit_EndPos, *ui.RzLabel50, codePage, transport.endPos),
          ReadField(*ui.RzEdit_DriverName, *ui.RzLabel42, codePage, transport.driverName)}) {
        // Only the first problem in edit order is returned; later ones are dropped.
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace joltscope
