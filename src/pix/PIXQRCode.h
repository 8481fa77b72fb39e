#pragma once
#include "pix/BRCode.h"

namespace qelt::pix {

// Static PIX code: the receiver's key, and optionally an amount, a free text and a txid.
class TVizePIXQRCodeEstatico : public TVizeBRCode {
public:
    TVizePIXQRCodeEstatico();

    QString PixKey() const { return fMerchantAccountInformation.GetValueID(1); }
    void SetPixKey(const QString& value);
    TVizePIXTipoChave PixKeyType() const { return DetectPixKeyType(PixKey()); }
    QString AdditionalInfo() const { return fMerchantAccountInformation.GetValueID(2); }
    void SetAdditionalInfo(const QString& value);
    int pss() const;
    void Setpss(qint64 value);

    QString AsString() override;

protected:
    void ValidateTxId(const QString& text) override;
};

// Dynamic PIX code: the location of a charge created at a PIX provider.
class TVizePIXQRCodeDinamico : public TVizeBRCode {
public:
    TVizePIXQRCodeDinamico();

    QString URL() const { return fMerchantAccountInformation.GetValueID(25); }
    void SetURL(const QString& value);

    QString AsString() override;

protected:
    void ValidateTxId(const QString& text) override;
    void AddDefaultValues() override;
};

} // namespace qelt::pix
