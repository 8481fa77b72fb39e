/*
 * Declares the pieces charges are built from and the two base classes they derive from.
 * TVizePIXCobBase owns a list of TVizePIXInfoAdicional; the amount, TVizePIXCobValor, is held by
 * the concrete charges and owns a TVizePIXRetirada, which holds one object for withdrawal and one
 * for change. Setters apply the length cuts and the key check when a value is given, not when it
 * is written. Assign relies on copy assignment, which reaches down through the owned parts.
 */
#pragma once
#include "pix/PixSchemasPix.h"

namespace qelt::pix {

// A declaration is enough because the INI is only passed by reference here; the source files that
// read it include PixIni.h.
class TVizePIXIni;

// A free-text item of a charge.
class TVizePIXInfoAdicional : public TVizePIXSchema {
public:
    explicit TVizePIXInfoAdicional(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override { return nome_.isEmpty() && valor_.isEmpty(); }
    // Lets TVizePIXInfoAdicionalArray be copied, since the base version raises.
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    void Assign(const TVizePIXInfoAdicional& source) { *this = source; }

    const QString& nome() const { return nome_; }
    // Trims before cutting, so outer spaces do not use up the 50 characters; a cut that falls just
    // after an inner space leaves that space at the end.
    void setNome(const QString& value) { nome_ = value.trimmed().left(50); }
    const QString& valor() const { return valor_; }
    // Not trimmed: outer spaces are kept and count towards the 200.
    void setValor(const QString& value) { valor_ = value.left(200); }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString nome_;
    QString valor_;
};

class TVizePIXInfoAdicionalArray : public TVizePIXSchemaList<TVizePIXInfoAdicional> {
public:
    explicit TVizePIXInfoAdicionalArray(const QString& arrayName = QStringLiteral("infoAdicionais"))
        : TVizePIXSchemaList(arrayName) {}
    int Add(std::unique_ptr<TVizePIXInfoAdicional> item) override; // at most 50
    // An item with both texts empty still writes both members: the API requires them.
    void WriteToJSon(TVizeJSONObject& object) const override;
    // The first item whose name matches, ignoring case; null when none.
    TVizePIXInfoAdicional* Find(const QString& nome) const;
};

// Withdrawal or change of a charge's amount: at most one of them is written.
class TVizePIXRetirada : public TVizePIXSchema {
public:
    explicit TVizePIXRetirada(const QString& objectName = QStringLiteral("retirada"));
    void Clear() override;
    bool IsEmpty() const override { return saque_.IsEmpty() && troco_.IsEmpty(); }
    void Assign(const TVizePIXRetirada& source) { *this = source; }

    TVizePIXSaqueTroco& saque() { return saque_; }
    TVizePIXSaqueTroco& troco() { return troco_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXSaqueTroco saque_{QStringLiteral("saque"), QStringLiteral("prestadorDoServicoDeSaque")};
    TVizePIXSaqueTroco troco_{QStringLiteral("troco"), QStringLiteral("prestadorDoServicoDeSaque")};
};

// Amount of an immediate charge.
class TVizePIXCobValor : public TVizePIXSchema {
public:
    explicit TVizePIXCobValor(const QString& objectName = QStringLiteral("valor"));
    void Clear() override;
    // The flag modalidadeAlteracao is not looked at: with original 0 and no retirada, the amount
    // counts as empty and WriteToJSon skips it, flag included. With original 10 both are written.
    bool IsEmpty() const override { return original_ == 0 && retirada_.IsEmpty(); }
    void Assign(const TVizePIXCobValor& source) { *this = source; }

    TVizeAmount original() const { return original_; }
    void setOriginal(TVizeAmount value) { original_ = value; }
    bool modalidadeAlteracao() const { return modalidadeAlteracao_; }
    void setModalidadeAlteracao(bool value) { modalidadeAlteracao_ = value; }
    TVizePIXRetirada& retirada() { return retirada_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizeAmount original_ = 0;
    bool modalidadeAlteracao_ = false;
    TVizePIXRetirada retirada_{QStringLiteral("retirada")};
};

// What every charge carries: the receiver's key, the message to the payer, free texts.
class TVizePIXCobBase : public TVizePIXSchema {
public:
    explicit TVizePIXCobBase(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXCobBase& source) { *this = source; }
    virtual void LoadFromIni(const QString& textOrFile);

    const QString& chave() const { return chave_; }
    void setChave(const QString& value);
    const QString& solicitacaoPagador() const { return solicitacaoPagador_; }
    // Cuts without an error: of 150 characters the first 140 are kept. A message read from JSON
    // takes this path as well.
    void setSolicitacaoPagador(const QString& value) { solicitacaoPagador_ = value.left(140); }
    TVizePIXInfoAdicionalArray& infoAdicionais() { return infoAdicionais_; }
    const TVizePIXInfoAdicionalArray& infoAdicionais() const { return infoAdicionais_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;
    // Sections "infoAdicionais001", "infoAdicionais002", ... while they exist.
    void LoadInfoAdicionaisFromIni(const TVizePIXIni& ini);
    // The INI loaders store these as read, without the key check or the cut.
    void storeChave(const QString& value) { chave_ = value; }
    // Text longer than 140 characters therefore stays whole in a charge loaded from an INI.
    void storeSolicitacaoPagador(const QString& value) { solicitacaoPagador_ = value; }

private:
    QString chave_;
    QString solicitacaoPagador_;
    TVizePIXInfoAdicionalArray infoAdicionais_{QStringLiteral("infoAdicionais")};
};

// Adds pixCopiaECola, kept exactly as given, to the shared fields; the answered charges derive
// from it.
class TVizePIXCobBaseCopiaCola : public TVizePIXCobBase {
public:
    explicit TVizePIXCobBaseCopiaCola(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobBase::Assign;
    // Copies pixCopiaECola too; the inherited overload, which takes a TVizePIXCobBase, leaves it
    // untouched.
    void Assign(const TVizePIXCobBaseCopiaCola& source) { *this = source; }

    const QString& pixCopiaECola() const { return pixCopiaECola_; }
    void setPixCopiaECola(const QString& value) { pixCopiaECola_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString pixCopiaECola_;
};

} // namespace qelt::pix
