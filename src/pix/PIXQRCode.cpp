#include "pix/PIXQRCode.h"

namespace qelt::pix {

TVizePIXQRCodeEstatico::TVizePIXQRCodeEstatico() {
    Clear();
}

void TVizePIXQRCodeEstatico::SetPixKey(const QString& value) {
    if (DetectPixKeyType(value) == tchNenhuma) ReportError(QStringLiteral("Chave Inválida: %1").arg(value));
    fMerchantAccountInformation.SetValueID(1, value.trimmed());
}

void TVizePIXQRCodeEstatico::SetAdditionalInfo(const QString& value) {
    fMerchantAccountInformation.SetValueID(2, value.trimmed());
}

int TVizePIXQRCodeEstatico::pss() const {
    return fMerchantAccountInformation.GetValueID(3).toInt();
}

void TVizePIXQRCodeEstatico::Setpss(qint64 value) {
    if (value <= 0) {
        fMerchantAccountInformation.SetValueID(3, {});
        return;
    }
    const QString error = CheckISPB(value);
    if (!error.isEmpty()) ReportError(error);
    fMerchantAccountInformation.SetValueID(3, FixedDigits(value, 8));
}

void TVizePIXQRCodeEstatico::ValidateTxId(const QString& text) {
    const QString error = CheckTxId(text, 25, 0);
    if (!error.isEmpty()) ReportError(error);
}

QString TVizePIXQRCodeEstatico::AsString() {
    CheckRequired(PixKey().isEmpty(), "PixKey");
    return TVizeBRCode::AsString();
}

TVizePIXQRCodeDinamico::TVizePIXQRCodeDinamico() {
    Clear();
}

void TVizePIXQRCodeDinamico::SetURL(const QString& value) {
    QString url = value.trimmed();
    if (url.startsWith(QLatin1String("https://"))) url.remove(0, 8);
    fMerchantAccountInformation.SetValueID(25, url);
}

void TVizePIXQRCodeDinamico::ValidateTxId(const QString& text) {
    const QString error = CheckTxId(text, 35, 26);
    if (!error.isEmpty()) ReportError(error);
}

void TVizePIXQRCodeDinamico::AddDefaultValues() {
    TVizeBRCode::AddDefaultValues();
    SetPointOfInformationMethod(12);
}

QString TVizePIXQRCodeDinamico::AsString() {
    CheckRequired(URL().isEmpty(), "URL");
    return TVizeBRCode::AsString();
}

} // namespace qelt::pix
