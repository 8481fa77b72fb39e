#pragma once
#include "pix/EMVList.h"
#include "pix/PixTypes.h"

namespace qelt::pix {

// The EMV merchant-presented payload as profiled for PIX: the root ids plus the four
// templates (26, 27, 62, 80), assembled in id order and closed by the CRC in id 63.
class TVizeBRCode : public TVizeEMVList {
public:
    TVizeBRCode();

    bool IgnoreErrors() const { return ignoreErrors_; }
    void SetIgnoreErrors(bool value) { ignoreErrors_ = value; }

    int PayloadFormatIndicator() const;
    void SetPayloadFormatIndicator(int value);
    int PointOfInformationMethod() const;
    void SetPointOfInformationMethod(int value);
    QString MerchantAccountInformationCards() const { return GetValueID(14); }
    void SetMerchantAccountInformationCards(const QString& value);
    int MerchantCategoryCode() const;
    void SetMerchantCategoryCode(int value);
    int TransactionCurrency() const;
    void SetTransactionCurrency(int value);
    TVizeAmount TransactionAmount() const;
    void SetTransactionAmount(TVizeAmount value);
    QString CountryCode() const { return GetValueID(58); }
    void SetCountryCode(const QString& value);
    QString MerchantName() const { return GetValueID(59); }
    void SetMerchantName(const QString& value);
    QString MerchantCity() const { return GetValueID(60); }
    void SetMerchantCity(const QString& value);
    QString PostalCode() const { return GetValueID(61); }
    void SetPostalCode(const QString& value);
    QString TxId() const { return fAdditionalDataField.GetValueID(5); }
    void SetTxId(const QString& value);
    QString CRC16() const { return GetValueID(63); }
    void SetCRC16(const QString& value);

    // Assembling writes ids 26, 27, 62, 80 and 63 back into the root list.
    QString AsString() override;
    void SetAsString(const QString& text) override;
    void Clear() override;
    void Assign(const TVizeBRCode& source);

protected:
    virtual void ValidateTxId(const QString& text);
    virtual void AddDefaultValues();
    // Raises unless IgnoreErrors is set.
    void ReportError(const QString& message) const;
    void CheckRequired(bool missing, const char* property) const;

    TVizeEMVList fMerchantAccountInformation;      // template 26
    TVizeEMVList fMerchantAccountOtherInformation; // template 27
    TVizeEMVList fAdditionalDataField;             // template 62
    TVizeEMVList fUnreservedTemplates;             // template 80

private:
    bool ignoreErrors_ = false;
};

// Fixed-width number text: zero-padded on the left, cut to the width when longer.
QString FixedDigits(qint64 value, int width);

} // namespace qelt::pix
