/*
 * Declares the data model of due-date PIX charges: the calendar, the amount with its rebate,
 * discount, interest and fine, and the bodies for creating, changing, answering and querying a
 * charge. The charges own their nested schemas by value and lend them out by reference, so callers
 * fill them in place. Calendar access widens by inheritance: the base keeps its accessors
 * protected and derived types open the ones they offer. Rule enums are sent as their numeric
 * position, with UltimaModalidade and ModalidadeDoNumero guarding the way in. Creating and
 * changing share one branch of classes, generated and complete charges another.
 */
#pragma once
#include "pix/PixException.h"
#include "pix/PixSchemasCob.h"

namespace qelt::pix {

// Rules of the due-date charge, written as the number of their position.
enum TVizePIXValoresModalidade { pvmNenhum, pvmValorFixo, pvmPercentual };
// The order carries meaning beyond the number sent: TVizePIXDesconto uses dated discounts up to
// pdmPercentual and a single value above it. Inserting a rule in the middle would renumber the
// later ones and could move them across that border.
enum TVizePIXDescontoModalidade {
    pdmNenhum,
    pdmValorFixo,
    pdmPercentual,
    pdmValorDiaCorrido,
    pdmValorDiaUtil,
    pdmPercentualDiaCorrido,
    pdmPercentualDiaUtil
};
// Rules 1 to 4 count calendar days and 5 to 8 repeat them in the same order for business days, so
// pjmPercentualMesDiasCorridos is 3 and pjmPercentualMesDiasUteis is 7.
enum TVizePIXJurosModalidade {
    pjmNenhum,
    pjmValorDiasCorridos,
    pjmPercentualDiaDiasCorridos,
    pjmPercentualMesDiasCorridos,
    pjmPercentualAnoDiasCorridos,
    pjmValorDiasUteis,
    pjmPercentualDiaDiasUteis,
    pjmPercentualMesDiasUteis,
    pjmPercentualAnoDiasUteis
};

class TVizePIXCobVSolicitada;

// Calendar of a due-date charge. Dates keep no time of day.
class TVizePIXCalendarioCobVBase : public TVizePIXSchema {
public:
    explicit TVizePIXCalendarioCobVBase(const QString& objectName = QStringLiteral("calendario"));
    void Clear() override;
    bool IsEmpty() const override;
    // Plain copy assignment, so a field added to this class is copied without a change here.
    void Assign(const TVizePIXCalendarioCobVBase& source) { *this = source; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

    // Protected on purpose of access: a derived calendar makes an accessor public with a
    // using-declaration, and what it doesn't name stays out of reach for its users.
    const QDateTime& criacao() const { return criacao_; }
    void setCriacao(const QDateTime& value);
    int criacao_Bias() const { return criacao_Bias_; }
    // Independent of setCriacao, which leaves the bias alone; a new creation time with another
    // bias needs both calls.
    void setCriacao_Bias(int value) { criacao_Bias_ = value; }
    const QDate& dataDeVencimento() const { return dataDeVencimento_; }
    void setDataDeVencimento(const QDate& value) { dataDeVencimento_ = value; }
    // Accepts a date with time, as the INI reader gives it, and drops the time. An invalid value
    // yields a null date, which counts as unset.
    void setDataDeVencimento(const QDateTime& value) { dataDeVencimento_ = value.date(); }
    int validadeAposVencimento() const { return validadeAposVencimento_; }
    void setValidadeAposVencimento(int value) { validadeAposVencimento_ = value; }

private:
    friend class TVizePIXCobVSolicitada; // its INI loader also fills the creation time
    QDateTime criacao_;
    int criacao_Bias_ = 0;
    QDate dataDeVencimento_;
    // Zero is the empty state. A negative number makes the calendar non-empty but isn't written.
    int validadeAposVencimento_ = 0;
};

// Opens just the due date and the validity after it. The creation time still exists in the object
// and is written when valid, but ordinary callers can't set it here.
class TVizePIXCalendarioCobVSolicitada : public TVizePIXCalendarioCobVBase {
public:
    using TVizePIXCalendarioCobVBase::dataDeVencimento;
    using TVizePIXCalendarioCobVBase::setDataDeVencimento;
    using TVizePIXCalendarioCobVBase::setValidadeAposVencimento;
    using TVizePIXCalendarioCobVBase::TVizePIXCalendarioCobVBase;
    using TVizePIXCalendarioCobVBase::validadeAposVencimento;
};

// Adds public access to the creation time and its bias; it holds no data of its own.
class TVizePIXCalendarioCobVGerada : public TVizePIXCalendarioCobVSolicitada {
public:
    using TVizePIXCalendarioCobVBase::criacao;
    using TVizePIXCalendarioCobVBase::criacao_Bias;
    using TVizePIXCalendarioCobVBase::setCriacao;
    using TVizePIXCalendarioCobVBase::setCriacao_Bias;
    using TVizePIXCalendarioCobVSolicitada::TVizePIXCalendarioCobVSolicitada;
};

// The overload is picked by the type of the argument, whose value is ignored. A rule appended to
// an enum must also be returned here as the new last one, or ModalidadeDoNumero goes on refusing
// it.
constexpr int UltimaModalidade(TVizePIXValoresModalidade) {
    return pvmPercentual;
}
constexpr int UltimaModalidade(TVizePIXDescontoModalidade) {
    return pdmPercentualDiaUtil;
}
constexpr int UltimaModalidade(TVizePIXJurosModalidade) {
    return pjmPercentualAnoDiasUteis;
}

// The rule of that number; a number outside the rules (sent by a PSP or typed in an INI)
// raises instead of becoming a value no rule has.
template <class TModalidade> TModalidade ModalidadeDoNumero(qint64 numero, const QString& campo) {
    // Both ends are allowed: for TVizePIXValoresModalidade 0, 1 and 2 pass, while -1 and 3 raise.
    // The message names the field and the highest number accepted.
    if (numero < 0 || numero > UltimaModalidade(TModalidade{}))
        throw EVizePixException(QStringLiteral("Modalidade %1 inválida em \"%2\": use de 0 a %3")
                                    .arg(numero)
                                    .arg(campo)
                                    .arg(UltimaModalidade(TModalidade{})));
    // The enums run from 0 without gaps, so after the range check each number has a named rule. A
    // gap in an enum would break this.
    return static_cast<TModalidade>(numero);
}

// A value with its rule (rebate, fine and interest).
template <class TModalidade> class TVizePIXValorComModalidade : public TVizePIXSchema {
public:
    explicit TVizePIXValorComModalidade(const QString& objectName) : TVizePIXSchema(objectName) {}
    void Clear() override {
        // The zero value is the "Nenhum" rule in the enums used with this template; a new enum has
        // to start with its neutral rule as well.
        modalidade_ = TModalidade{};
        valorPerc_ = 0;
    }
    // A rule with value 0 is not empty, nor is a value without a rule.
    bool IsEmpty() const override { return modalidade_ == TModalidade{} && valorPerc_ == 0; }

    TModalidade modalidade() const { return modalidade_; }
    void setModalidade(TModalidade value) { modalidade_ = value; }
    TVizeAmount valorPerc() const { return valorPerc_; }
    void setValorPerc(TVizeAmount value) { valorPerc_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override {
        json::AddInt(object, "modalidade", modalidade_, false);
        // Zero and negative values are left out, so the rule may stand alone in the JSON.
        if (valorPerc_ > 0) json::AddAmount(object, "valorPerc", valorPerc_);
    }
    void DoReadFromJSon(const TVizeJSONObject& object) override {
        // The object name goes into the error text, giving "multa.modalidade" or
        // "juros.modalidade", which tells apart fields that share this code. A refused rule raises
        // before either member changes.
        modalidade_ = ModalidadeDoNumero<TModalidade>(json::ReadInt64(object, "modalidade"),
                                                      ObjectName() + QStringLiteral(".modalidade"));
        valorPerc_ = json::ReadDecimal(object, "valorPerc");
    }

private:
    TModalidade modalidade_{};
    TVizeAmount valorPerc_ = 0;
};

// Used for both the rebate and the fine. It has no default name, so the owner must supply one to
// keep the two apart.
class TVizePIXModalidadeValor : public TVizePIXValorComModalidade<TVizePIXValoresModalidade> {
public:
    using TVizePIXValorComModalidade::TVizePIXValorComModalidade;
    void Assign(const TVizePIXModalidadeValor& source) { *this = source; }
};

class TVizePIXJuros : public TVizePIXValorComModalidade<TVizePIXJurosModalidade> {
public:
    explicit TVizePIXJuros(const QString& objectName = QStringLiteral("juros"))
        : TVizePIXValorComModalidade(objectName) {}
    void Assign(const TVizePIXJuros& source) { *this = source; }
};

// A discount until a fixed date; empty when either the date or the value is missing.
class TVizePIXDescontoDataFixa : public TVizePIXSchema {
public:
    explicit TVizePIXDescontoDataFixa(const QString& objectName = {});
    void Clear() override;
    // Joined by "or": a date with value 0 is empty, and so is a value of 5 without a date.
    bool IsEmpty() const override { return data_.isNull() || valorPerc_ == 0; }
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    void Assign(const TVizePIXDescontoDataFixa& source) { *this = source; }

    const QDate& data() const { return data_; }
    void setData(const QDate& value) { data_ = value; }
    // Only the date part is kept; an invalid value leaves the discount without a date and
    // therefore empty.
    void setData(const QDateTime& value) { data_ = value.date(); }
    TVizeAmount valorPerc() const { return valorPerc_; }
    void setValorPerc(TVizeAmount value) { valorPerc_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QDate data_;
    TVizeAmount valorPerc_ = 0;
};

// Overrides the virtual Add, so the limit also holds for a caller that sees this list through its
// base type.
class TVizePIXDescontosDataFixa : public TVizePIXSchemaList<TVizePIXDescontoDataFixa> {
public:
    explicit TVizePIXDescontosDataFixa(const QString& arrayName = QStringLiteral("descontoDataFixa"))
        : TVizePIXSchemaList(arrayName) {}
    int Add(std::unique_ptr<TVizePIXDescontoDataFixa> item) override; // at most 3
};

// Holds one of two shapes, chosen by the rule: dated discounts for rules 1 and 2, a single
// valorPerc for rules 3 to 6. The setters don't enforce the match or clear the other shape; the
// choice is made when JSON is written or read.
class TVizePIXDesconto : public TVizePIXSchema {
public:
    explicit TVizePIXDesconto(const QString& objectName = QStringLiteral("desconto"));
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXDesconto& source) { *this = source; }

    TVizePIXDescontoModalidade modalidade() const { return modalidade_; }
    void setModalidade(TVizePIXDescontoModalidade value) { modalidade_ = value; }
    TVizeAmount valorPerc() const { return valorPerc_; }
    void setValorPerc(TVizeAmount value) { valorPerc_ = value; }
    // Lent for changes in place; the list remains owned by this discount and the reference is
    // valid only as long as it lives.
    TVizePIXDescontosDataFixa& descontosDataFixa() { return descontosDataFixa_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXDescontoModalidade modalidade_ = pdmNenhum;
    TVizeAmount valorPerc_ = 0;
    TVizePIXDescontosDataFixa descontosDataFixa_{QStringLiteral("descontoDataFixa")};
};

// Amount of a due-date charge.
class TVizePIXCobVValor : public TVizePIXSchema {
public:
    explicit TVizePIXCobVValor(const QString& objectName = QStringLiteral("valor"));
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXCobVValor& source) { *this = source; }

    TVizeAmount original() const { return original_; }
    void setOriginal(TVizeAmount value) { original_ = value; }
    // These accessors return changeable references and aren't const, so a const amount can be
    // copied or written but not inspected through them.
    TVizePIXModalidadeValor& abatimento() { return abatimento_; }
    TVizePIXDesconto& desconto() { return desconto_; }
    TVizePIXJuros& juros() { return juros_; }
    TVizePIXModalidadeValor& multa() { return multa_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizeAmount original_ = 0;
    // The names given here tell the nested schemas apart; rebate and fine have the same type and
    // differ only by name.
    TVizePIXModalidadeValor abatimento_{QStringLiteral("abatimento")};
    TVizePIXDesconto desconto_{QStringLiteral("desconto")};
    TVizePIXJuros juros_{QStringLiteral("juros")};
    TVizePIXModalidadeValor multa_{QStringLiteral("multa")};
};

// The body that creates a due-date charge.
class TVizePIXCobVSolicitada : public TVizePIXCobBaseCopiaCola {
public:
    explicit TVizePIXCobVSolicitada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobBaseCopiaCola::Assign;
    // Declaring this overload would hide the inherited ones, which the using-declaration above
    // brings back. It copies the nested schemas too, as they are held by value.
    void Assign(const TVizePIXCobVSolicitada& source) { *this = source; }
    void LoadFromIni(const QString& textOrFile) override;

    TVizePIXCalendarioCobVSolicitada& calendario() { return calendario_; }
    TVizePIXDadosDevedor& devedor() { return devedor_; }
    TVizePIXLocationCobSolicitada& loc() { return loc_; }
    TVizePIXCobVValor& valor() { return valor_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;
    // Belongs to this class so that the revised body can reuse it: the calendar's friendship is
    // with this class and isn't inherited by derived ones.
    void LoadSection(const TVizePIXIni& ini, const QString& section);

private:
    TVizePIXCalendarioCobVSolicitada calendario_{QStringLiteral("calendario")};
    TVizePIXDadosDevedor devedor_{QStringLiteral("devedor")};
    TVizePIXLocationCobSolicitada loc_{QStringLiteral("loc")};
    TVizePIXCobVValor valor_{QStringLiteral("valor")};
};

// The body that changes a due-date charge.
class TVizePIXCobVRevisada : public TVizePIXCobVSolicitada {
public:
    explicit TVizePIXCobVRevisada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobVSolicitada::Assign;
    void Assign(const TVizePIXCobVRevisada& source) { *this = source; }
    // Reads its own section and the status as well; a call through the parent type still lands
    // here because the method is virtual.
    void LoadFromIni(const QString& textOrFile) override;

    TVizePIXStatusCobranca status() const { return status_; }
    void setStatus(TVizePIXStatusCobranca value) { status_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    // The initializer matters: the constructor has no Clear of its own, and the parent's
    // constructor doesn't reach this field.
    TVizePIXStatusCobranca status_ = stcNENHUM;
};

// A due-date charge as the provider answers its creation.
class TVizePIXCobVGerada : public TVizePIXCobBaseCopiaCola {
public:
    explicit TVizePIXCobVGerada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobBaseCopiaCola::Assign;
    void Assign(const TVizePIXCobVGerada& source) { *this = source; }

    TVizePIXCalendarioCobVGerada& calendario() { return calendario_; }
    TVizePIXDadosDevedor& devedor() { return devedor_; }
    TVizePIXDadosRecebedor& recebedor() { return recebedor_; }
    // A different location type from the one in the request body, so the two can't be copied onto
    // each other directly.
    TVizePIXLocationCompleta& loc() { return loc_; }
    TVizePIXCobVValor& valor() { return valor_; }
    const QString& txId() const { return txId_; }
    void setTxId(const QString& value);
    int revisao() const { return revisao_; }
    // Keeps revisao_ at 0 or above: -1 is stored as 0, 3 stays 3.
    void setRevisao(int value) { revisao_ = value < 0 ? 0 : value; }
    TVizePIXStatusCobranca status() const { return status_; }
    void setStatus(TVizePIXStatusCobranca value) { status_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXCalendarioCobVGerada calendario_{QStringLiteral("calendario")};
    TVizePIXDadosDevedor devedor_{QStringLiteral("devedor")};
    TVizePIXDadosRecebedor recebedor_{QStringLiteral("recebedor")};
    TVizePIXLocationCompleta loc_{QStringLiteral("loc")};
    TVizePIXCobVValor valor_{QStringLiteral("valor")};
    // Changed through setTxId, which trims it, or reset by Clear.
    QString txId_;
    int revisao_ = 0;
    TVizePIXStatusCobranca status_ = stcNENHUM;
};

// A due-date charge as a query answers it, with the PIX received for it.
class TVizePIXCobVCompleta : public TVizePIXCobVGerada {
public:
    explicit TVizePIXCobVCompleta(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    // Lets code that holds only the base type copy a charge; AssignIfSame receives this object
    // under its concrete type.
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    using TVizePIXCobVGerada::Assign;
    void Assign(const TVizePIXCobVCompleta& source) { *this = source; }

    TVizePIXArray& pix() { return pix_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXArray pix_{QStringLiteral("pix")};
};

// Adds nothing but the default array name; unlike the list of dated discounts, it sets no limit on
// the number of items.
class TVizePIXCobVCompletaArray : public TVizePIXSchemaList<TVizePIXCobVCompleta> {
public:
    explicit TVizePIXCobVCompletaArray(const QString& arrayName = QStringLiteral("cobs"))
        : TVizePIXSchemaList(arrayName) {}
};

} // namespace qelt::pix
