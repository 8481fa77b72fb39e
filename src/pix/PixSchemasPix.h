/*
 * Declares the payment record and the value types it is built from. A payment owns its breakdown
 * and its list of refunds by value, a refund extends the body of a refund request, and the
 * breakdown combines plain amounts with withdrawal and change blocks. Copying a payment therefore
 * copies the whole tree. Accessors to nested parts return references, through which callers fill
 * them in place.
 */
#pragma once
#include "pix/PixSchema.h"

namespace qelt::pix {

// When a refund was requested and settled.
class TVizePIXHorario : public TVizePIXSchema {
public:
    explicit TVizePIXHorario(const QString& objectName = QStringLiteral("horario"));
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXHorario& source) { *this = source; }

    const QDateTime& solicitacao() const { return solicitacao_; }
    // Doesn't touch the bias that is written with this date, so callers set the two as a pair. The
    // same holds for the settlement.
    void setSolicitacao(const QDateTime& value) { solicitacao_ = value; }
    int solicitacao_Bias() const { return solicitacao_Bias_; }
    void setSolicitacao_Bias(int value) { solicitacao_Bias_ = value; }
    const QDateTime& liquidacao() const { return liquidacao_; }
    void setLiquidacao(const QDateTime& value) { liquidacao_ = value; }
    int liquidacao_Bias() const { return liquidacao_Bias_; }
    void setLiquidacao_Bias(int value) { liquidacao_Bias_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QDateTime solicitacao_;
    int solicitacao_Bias_ = 0;
    QDateTime liquidacao_;
    int liquidacao_Bias_ = 0;
};

// The body of a refund request.
class TVizePIXDevolucaoSolicitada : public TVizePIXSchema {
public:
    explicit TVizePIXDevolucaoSolicitada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXDevolucaoSolicitada& source) { *this = source; }
    // INI content or the name of an INI file, section "DevolucaoSolicitada".
    void LoadFromIni(const QString& textOrFile);

    const QString& descricao() const { return descricao_; }
    // Keeps the first 140 characters and drops the rest silently: 150 characters lose the last 10.
    void setDescricao(const QString& value) { descricao_ = value.left(140); }
    TVizePIXNaturezaDevolucao natureza() const { return natureza_; }
    void setNatureza(TVizePIXNaturezaDevolucao value) { natureza_ = value; }
    TVizeAmount valor() const { return valor_; }
    // Takes any amount without a check. Zero means "not given" and is not written.
    void setValor(TVizeAmount value) { valor_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString descricao_;
    TVizePIXNaturezaDevolucao natureza_ = ndNENHUMA;
    TVizeAmount valor_ = 0;
};

// A refund as the provider reports it.
class TVizePIXDevolucao : public TVizePIXDevolucaoSolicitada {
public:
    explicit TVizePIXDevolucao(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    // Overridden in this class so that *this has the type TVizePIXDevolucao in the call, which
    // makes the whole refund the unit of assignment and not just its request part.
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    using TVizePIXDevolucaoSolicitada::Assign;
    // The using line above keeps the base overload visible, which this one would otherwise hide.
    // Assigning a plain request through that overload replaces the description, kind and amount,
    // and leaves the id, status and times as they were.
    void Assign(const TVizePIXDevolucao& source) { *this = source; }

    const QString& id() const { return id_; }
    void setId(const QString& value);
    const QString& motivo() const { return motivo_; }
    void setMotivo(const QString& value) { motivo_ = value.left(140); }
    const QString& rtrId() const { return rtrId_; }
    // Stored as given, with neither the trimming and check of setId nor the cut of setMotivo.
    void setRtrId(const QString& value) { rtrId_ = value; }
    TVizePIXStatusDevolucao status() const { return status_; }
    void setStatus(TVizePIXStatusDevolucao value) { status_ = value; }
    TVizePIXHorario& horario() { return horario_; }
    // Lets code that holds a const refund read its times. The overload above is the one for
    // filling them.
    const TVizePIXHorario& horario() const { return horario_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString id_;
    QString motivo_;
    QString rtrId_;
    TVizePIXStatusDevolucao status_ = stdNENHUM;
    TVizePIXHorario horario_{QStringLiteral("horario")};
};

// A list of refunds that is named "devolucoes" unless told otherwise. The using line brings back
// the assignment operators of the base list, which the operator generated for this class would
// hide.
class TVizePIXDevolucoes : public TVizePIXSchemaList<TVizePIXDevolucao> {
public:
    explicit TVizePIXDevolucoes(const QString& arrayName = QStringLiteral("devolucoes"))
        : TVizePIXSchemaList(arrayName) {}
    using TVizePIXSchemaList::operator=;
};

// A single amount under "valor".
class TVizePIXValor : public TVizePIXSchema {
public:
    // Has no default name, because the same type serves as "original", "juros", "multa",
    // "abatimento" and "desconto".
    explicit TVizePIXValor(const QString& objectName);
    void Clear() override { valor_ = 0; }
    // An amount of 0 is the same as no amount, so a fee of 0 counts as empty.
    bool IsEmpty() const override { return valor_ == 0; }
    void Assign(const TVizePIXValor& source) { *this = source; }

    TVizeAmount valor() const { return valor_; }
    void setValor(TVizeAmount value) { valor_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizeAmount valor_ = 0;
};

// Withdrawal or change: -1 in `valor` and in the provider code means "not given".
class TVizePIXSaqueTroco : public TVizePIXSchema {
public:
    // Takes two names: that of the block itself, and that of the member inside it that holds the
    // provider code.
    TVizePIXSaqueTroco(const QString& objectName, const QString& prestadorMemberName);
    TVizePIXSaqueTroco& operator=(const TVizePIXSaqueTroco& source); // keeps the member names
    void Clear() override;
    // The agent kind alone decides. A block with an amount of 10 and maNENHUM counts as empty, so
    // callers must set the kind for the block to count as filled.
    bool IsEmpty() const override { return modalidadeAgente_ == maNENHUM; }
    void Assign(const TVizePIXSaqueTroco& source) { *this = source; }

    TVizeAmount valor() const { return valor_; }
    // A negative value takes the amount out of the JSON, while 0 keeps it there.
    void setValor(TVizeAmount value) { valor_ = value; }
    bool modalidadeAlteracao() const { return modalidadeAlteracao_; }
    void setModalidadeAlteracao(bool value) { modalidadeAlteracao_ = value; }
    TVizePIXModalidadeAgente modalidadeAgente() const { return modalidadeAgente_; }
    void setModalidadeAgente(TVizePIXModalidadeAgente value) { modalidadeAgente_ = value; }
    qint64 prestadorDoServicoDeSaque() const { return prestadorDoServicoDeSaque_; }
    // Checks the code with CheckISPB and raises if it is refused, unless it equals the stored one.
    void setPrestadorDoServicoDeSaque(qint64 value);

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    // Belongs to the place where the block sits and not to its data, so assignment leaves it
    // alone.
    QString prestadorMemberName_;
    TVizeAmount valor_ = -1;
    bool modalidadeAlteracao_ = false;
    TVizePIXModalidadeAgente modalidadeAgente_ = maNENHUM;
    // Kept as a number, so the leading zeros are lost here and restored on writing.
    qint64 prestadorDoServicoDeSaque_ = -1;
};

// How a received amount breaks down.
class TVizePIXComponentesValor : public TVizePIXSchema {
public:
    explicit TVizePIXComponentesValor(const QString& objectName = QStringLiteral("componentesValor"));
    void Clear() override;
    bool IsEmpty() const override;
    // The generated assignment copies part by part and uses the operator of TVizePIXSaqueTroco for
    // saque and troco, so these two keep their names.
    void Assign(const TVizePIXComponentesValor& source) { *this = source; }

    TVizePIXValor& original() { return original_; }
    TVizePIXSaqueTroco& saque() { return saque_; }
    TVizePIXSaqueTroco& troco() { return troco_; }
    TVizePIXValor& juros() { return juros_; }
    TVizePIXValor& multa() { return multa_; }
    TVizePIXValor& abatimento() { return abatimento_; }
    TVizePIXValor& desconto() { return desconto_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXValor original_{QStringLiteral("original")};
    TVizePIXSaqueTroco saque_{QStringLiteral("saque"), QStringLiteral("prestadorDeServicoDeSaque")};
    // Uses the same inner member name as saque. The two don't collide, because each code sits in
    // its own block.
    TVizePIXSaqueTroco troco_{QStringLiteral("troco"), QStringLiteral("prestadorDeServicoDeSaque")};
    TVizePIXValor juros_{QStringLiteral("juros")};
    TVizePIXValor multa_{QStringLiteral("multa")};
    TVizePIXValor abatimento_{QStringLiteral("abatimento")};
    TVizePIXValor desconto_{QStringLiteral("desconto")};
};

// A received PIX payment.
class TVizePIX : public TVizePIXSchema {
public:
    explicit TVizePIX(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    // Does for payments what the override in TVizePIXDevolucao does for refunds: the call sees the
    // full payment type.
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    void Assign(const TVizePIX& source) { *this = source; }

    const QString& endToEndId() const { return endToEndId_; }
    void setEndToEndId(const QString& value);
    const QString& txid() const { return txid_; }
    void setTxid(const QString& value);
    TVizeAmount valor() const { return valor_; }
    void setValor(TVizeAmount value) { valor_ = value; }
    // There is no const overload, so the breakdown can't be reached from a const payment, whereas
    // the refunds can.
    TVizePIXComponentesValor& componentesValor() { return componentesValor_; }
    const QString& chave() const { return chave_; }
    void setChave(const QString& value);
    const QDateTime& horario() const { return horario_; }
    // Sets the time without its bias, which needs its own call to setHorario_Bias.
    void setHorario(const QDateTime& value) { horario_ = value; }
    int horario_Bias() const { return horario_Bias_; }
    void setHorario_Bias(int value) { horario_Bias_ = value; }
    const QString& infoPagador() const { return infoPagador_; }
    void setInfoPagador(const QString& value) { infoPagador_ = value.left(140); }
    TVizePIXDevolucoes& devolucoes() { return devolucoes_; }
    const TVizePIXDevolucoes& devolucoes() const { return devolucoes_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString endToEndId_;
    QString txid_;
    TVizeAmount valor_ = 0;
    TVizePIXComponentesValor componentesValor_{QStringLiteral("componentesValor")};
    QString chave_;
    QDateTime horario_;
    int horario_Bias_ = 0;
    QString infoPagador_;
    // Owned by value, so the refunds are cleared, copied and destroyed with their payment.
    TVizePIXDevolucoes devolucoes_{QStringLiteral("devolucoes")};
};

// The payment list behind TVizePIXConsultados, named "pix" by default. It needs the using line for
// the same reason as TVizePIXDevolucoes.
class TVizePIXArray : public TVizePIXSchemaList<TVizePIX> {
public:
    explicit TVizePIXArray(const QString& arrayName = QStringLiteral("pix"))
        : TVizePIXSchemaList(arrayName) {}
    using TVizePIXSchemaList::operator=;
};

} // namespace qelt::pix
