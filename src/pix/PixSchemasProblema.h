/*
 * Declares the data of an API error answer: a problem record that owns a list of violations.
 * Callers use plain getters and setters, while JSON goes through the protected overrides. Fields
 * are copied as a whole by Assign, but Clear, IsEmpty and the two JSON methods name them one by
 * one, so a new field has to be added to each of those by hand.
 */
#pragma once
#include "pix/PixSchema.h"

namespace qelt::pix {

// One rule violation of an error answer.
class TVizePIXViolacao : public TVizePIXSchema {
public:
    explicit TVizePIXViolacao(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    void Assign(const TVizePIXViolacao& source) { *this = source; }

    const QString& razao() const { return razao_; }
    void setRazao(const QString& value) { razao_ = value; }
    const QString& propriedade() const { return propriedade_; }
    void setPropriedade(const QString& value) { propriedade_ = value; }
    const QString& valor() const { return valor_; }
    void setValor(const QString& value) { valor_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString razao_;
    QString propriedade_;
    QString valor_;
};

// Gives the list its JSON array name, so a default-built list already carries "violacoes".
class TVizePIXViolacoes : public TVizePIXSchemaList<TVizePIXViolacao> {
public:
    explicit TVizePIXViolacoes(const QString& arrayName = QStringLiteral("violacoes"))
        : TVizePIXSchemaList(arrayName) {}
};

// The error answer of the API (a problem record).
class TVizePIXProblema : public TVizePIXSchema {
public:
    explicit TVizePIXProblema(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    void Assign(const TVizePIXProblema& source) { *this = source; }

    const QString& type_uri() const { return type_uri_; }
    void setType_uri(const QString& value) { type_uri_ = value; }
    const QString& title() const { return title_; }
    void setTitle(const QString& value) { title_ = value; }
    int status() const { return status_; }
    void setStatus(int value) { status_ = value; }
    const QString& detail() const { return detail_; }
    void setDetail(const QString& value) { detail_ = value; }
    const QString& correlationId() const { return correlationId_; }
    void setCorrelationId(const QString& value) { correlationId_ = value; }
    // Hands out the member itself for callers to fill or read in place. The reference lives no
    // longer than this record, and a const record can't give it.
    TVizePIXViolacoes& violacoes() { return violacoes_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QString type_uri_;
    QString title_;
    // Zero means no status; Clear returns to it and IsEmpty tests for it.
    int status_ = 0;
    QString detail_;
    QString correlationId_;
    TVizePIXViolacoes violacoes_{QStringLiteral("violacoes")};
};

} // namespace qelt::pix
