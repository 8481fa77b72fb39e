/*
 * Builds and reads the text of a PIX QR code as an EMV list of ids and values. The field setters
 * shape a value to the form its id needs and store it in the root list, except SetTxId, which
 * writes into the template of id 62. Four nested lists hold the templates apart from the root;
 * AsString turns them into text, stores that under their root ids and closes the run with the CRC.
 * SetAsString goes the other way, parsing the root first and then each template from its root
 * value.
 */
#include "pix/BRCode.h"

#include "pix/PixException.h"
#include "pix/PixValidators.h"

namespace qelt::pix {

namespace {

const QString kGuiPix = QStringLiteral("br.gov.bcb.pix");
const QString kGuiOther = QStringLiteral("br.com.other");

// Absent or non-numeric text gives 0, so a getter built on this cannot tell a missing field from a
// stored zero.
int NumberOf(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// The cut keeps the leading digits: 7 at width 2 gives "07", while 123 at width 2 gives "12".
QString FixedDigits(qint64 value, int width) {
    return QString::number(value).rightJustified(width, u'0', true);
}

TVizeBRCode::TVizeBRCode() {
    // During construction virtual calls stop at this class, so a derived AddDefaultValues does not
    // run here; it does on a later Clear().
    TVizeBRCode::Clear();
}

void TVizeBRCode::Clear() {
    TVizeEMVList::Clear();
    fMerchantAccountInformation.Clear();
    fMerchantAccountOtherInformation.Clear();
    fAdditionalDataField.Clear();
    fUnreservedTemplates.Clear();
    // Must come last: the defaults write into the root and into fAdditionalDataField, both emptied
    // above. The ignoreErrors_ setting is left as it was.
    AddDefaultValues();
}

void TVizeBRCode::AddDefaultValues() {
    SetPayloadFormatIndicator(1);
    SetMerchantCategoryCode(0);
    SetTransactionCurrency(986);
    SetCountryCode(QStringLiteral("BR"));
    SetTxId(QStringLiteral("***"));
}

void TVizeBRCode::Assign(const TVizeBRCode& source) {
    // The base copies just the root pairs, so the flag and the four templates have to be copied
    // one by one below. A new field of this class needs its own line here.
    TVizeEMVList::Assign(source);
    ignoreErrors_ = source.ignoreErrors_;
    fMerchantAccountInformation.Assign(source.fMerchantAccountInformation);
    fMerchantAccountOtherInformation.Assign(source.fMerchantAccountOtherInformation);
    fAdditionalDataField.Assign(source.fAdditionalDataField);
    fUnreservedTemplates.Assign(source.fUnreservedTemplates);
}

void TVizeBRCode::ReportError(const QString& message) const {
    if (!ignoreErrors_) throw EVizePixException(message);
}

void TVizeBRCode::CheckRequired(bool missing, const char* property) const {
    if (missing)
        ReportError(QStringLiteral("Campo obrigatório, não informado: %1").arg(QLatin1String(property)));
}

// Hook for derived classes, accepting everything here. SetTxId calls it before storing, so an
// override that throws leaves the previous id in place.
void TVizeBRCode::ValidateTxId(const QString&) {}

int TVizeBRCode::PayloadFormatIndicator() const {
    return NumberOf(GetValueID(0));
}
void TVizeBRCode::SetPayloadFormatIndicator(int value) {
    SetValueID(0, FixedDigits(value, 2));
}
int TVizeBRCode::PointOfInformationMethod() const {
    return NumberOf(GetValueID(1));
}
void TVizeBRCode::SetPointOfInformationMethod(int value) {
    SetValueID(1, FixedDigits(value, 2));
}

void TVizeBRCode::SetMerchantAccountInformationCards(const QString& value) {
    SetValueID(14, value.left(14));
}

int TVizeBRCode::MerchantCategoryCode() const {
    return NumberOf(GetValueID(52));
}
void TVizeBRCode::SetMerchantCategoryCode(int value) {
    // Zero is let through because AddDefaultValues uses it; it is stored as "0000". This check
    // throws directly and does not look at ignoreErrors_.
    if (value != 0 && (value < 100 || value > 9999))
        throw EVizePixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    SetValueID(52, FixedDigits(value, 4));
}

int TVizeBRCode::TransactionCurrency() const {
    return NumberOf(GetValueID(53));
}
void TVizeBRCode::SetTransactionCurrency(int value) {
    SetValueID(53, FixedDigits(value, 3));
}

TVizeAmount TVizeBRCode::TransactionAmount() const {
    return ParsePixAmountLenient(GetValueID(54));
}
void TVizeBRCode::SetTransactionAmount(TVizeAmount value) {
    // Zero or a negative amount becomes an empty value, which removes id 54 from the payload.
    SetValueID(54, value <= 0 ? QString() : FormatPixAmount(value));
}

void TVizeBRCode::SetCountryCode(const QString& value) {
    SetValueID(58, value.left(2).leftJustified(2).toUpper());
}
void TVizeBRCode::SetMerchantName(const QString& value) {
    // Trimming before the cut keeps leading blanks from using up the 25 characters.
    SetValueID(59, TiraAcentos(value.trimmed().left(25)));
}
void TVizeBRCode::SetMerchantCity(const QString& value) {
    SetValueID(60, TiraAcentos(value.trimmed().left(15)));
}
void TVizeBRCode::SetPostalCode(const QString& value) {
    SetValueID(61, OnlyNumber(value));
}

void TVizeBRCode::SetTxId(const QString& value) {
    const QString txid = value.trimmed();
    if (!txid.isEmpty() && txid != QLatin1String("***")) {
        ValidateTxId(txid);
        fAdditionalDataField.SetValueID(5, txid);
    } else {
        fAdditionalDataField.SetValueID(5, QStringLiteral("***"));
    }
}

void TVizeBRCode::SetCRC16(const QString& value) {
    SetValueID(63, value.left(4).rightJustified(4, u'0'));
}

QString TVizeBRCode::AsString() {
    CheckRequired(PayloadFormatIndicator() == 0, "PayloadFormatIndicator");
    // Tested as text, unlike the two numeric checks around it: a code of 0 is stored as "0000" and
    // counts as given, though its getter returns 0.
    CheckRequired(GetValueID(52).isEmpty(), "MerchantCategoryCode");
    CheckRequired(TransactionCurrency() == 0, "TransactionCurrency");
    CheckRequired(CountryCode().isEmpty(), "CountryCode");
    CheckRequired(MerchantName().isEmpty(), "MerchantName");
    CheckRequired(MerchantCity().isEmpty(), "MerchantCity");

    if (fMerchantAccountInformation.Count() > 0) {
        fMerchantAccountInformation.SetValueID(0, kGuiPix);
        QString mai = fMerchantAccountInformation.AsString();
        const qsizetype excess = mai.size() - 99;
        if (excess > 0) {
            // The free text gives way so that the key and the GUI still fit.
            const QString info = fMerchantAccountInformation.GetValueID(2);
            // With the 14-character GUI, 36 characters in id 1 and 50 here, the template takes 18
            // + 40 + 54 = 112. The excess is 13, so 37 characters stay and the total is 99. The
            // shortened text remains in the template. If even dropping all of it is not enough,
            // SetValueID throws below.
            fMerchantAccountInformation.SetValueID(2, info.left(qMax<qsizetype>(0, info.size() - excess)));
            mai = fMerchantAccountInformation.AsString();
        }
        SetValueID(26, mai);
    } else {
        SetValueID(26, {});
    }
    const auto storeTemplate = [this](int id, TVizeEMVList& list, const QString& gui) {
        // The count is tested before the GUI goes in, otherwise an empty template would be written
        // with nothing but its GUI. Id 62 passes no GUI and keeps its own content.
        if (list.Count() > 0 && !gui.isEmpty()) list.SetValueID(0, gui);
        SetValueID(id, list.Count() > 0 ? list.AsString() : QString());
    };
    storeTemplate(27, fMerchantAccountOtherInformation, kGuiOther);
    storeTemplate(62, fAdditionalDataField, QString());
    storeTemplate(80, fUnreservedTemplates, kGuiOther);

    // Removes the CRC of an earlier call or of a parsed text, which would otherwise be summed into
    // the new one.
    SetValueID(63, {});
    // The CRC covers its own id and length, hence "6304" before the sum. Appending it by hand also
    // keeps it last, since id order would put 63 ahead of 80.
    const QString payload = TVizeEMVList::AsString() + QStringLiteral("6304");
    const QString crc = ComputeCRC16(payload);
    SetValueID(63, crc);
    return payload + crc;
}

void TVizeBRCode::SetAsString(const QString& text) {
    // The base parser calls the virtual Clear(), so the defaults are set first and root ids absent
    // from the text keep them. The templates are refilled below even from an empty value, which
    // drops the default "***".
    TVizeEMVList::SetAsString(text);
    fMerchantAccountInformation.SetAsString(GetValueID(26));
    fMerchantAccountOtherInformation.SetAsString(GetValueID(27));
    fAdditionalDataField.SetAsString(GetValueID(62));
    fUnreservedTemplates.SetAsString(GetValueID(80));
}

} // namespace qelt::pix
