/*
 * Declares the immediate charge in the four shapes it takes between this program and the provider,
 * and a list of queried charges. The request and its revision grow from TVizePIXCobBase; the
 * created charge and the queried one grow from TVizePIXCobBaseCopiaCola. Callers fill a request
 * through the part accessors or LoadFromIni and take AsJSON; an answer goes in through SetAsJSON
 * and is read through its accessors. The parts are members held by value, so they live and are
 * copied with their charge.
 */
#pragma once
#include "pix/PixSchemasCalendario.h"
#include "pix/PixSchemasCobBase.h"
#include "pix/PixSchemasDevedor.h"
#include "pix/PixSchemasLocation.h"

namespace qelt::pix {

// The body that creates an immediate charge.
class TVizePIXCobSolicitada : public TVizePIXCobBase {
public:
    // With the default empty name the members go at the top level of the body.
    explicit TVizePIXCobSolicitada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobBase::Assign;
    // Copies the whole request; the overload brought in above takes a plain TVizePIXCobBase and
    // copies only the key, the message and the free texts.
    void Assign(const TVizePIXCobSolicitada& source) { *this = source; }
    void LoadFromIni(const QString& textOrFile) override;

    // The part accessors return references into this object, so edits show in the next AsJSON and
    // the references must not outlive the charge.
    TVizePIXCalendarioCobSolicitada& calendario() { return calendario_; }
    TVizePIXDevedor& devedor() { return devedor_; }
    TVizePIXLocationCobSolicitada& loc() { return loc_; }
    TVizePIXCobValor& valor() { return valor_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;
    void LoadSection(const TVizePIXIni& ini, const QString& section);

private:
    // These names are the JSON members the parts read and write; assignment leaves them as they
    // are.
    TVizePIXCalendarioCobSolicitada calendario_{QStringLiteral("calendario")};
    TVizePIXDevedor devedor_{QStringLiteral("devedor")};
    TVizePIXLocationCobSolicitada loc_{QStringLiteral("loc")};
    TVizePIXCobValor valor_{QStringLiteral("valor")};
};

// The body that changes an immediate charge.
class TVizePIXCobRevisada : public TVizePIXCobSolicitada {
public:
    explicit TVizePIXCobRevisada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobSolicitada::Assign;
    void Assign(const TVizePIXCobRevisada& source) { *this = source; }
    void LoadFromIni(const QString& textOrFile) override;

    TVizePIXStatusCobranca status() const { return status_; }
    void setStatus(TVizePIXStatusCobranca value) { status_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    // The parent's constructor clears only its own level, so this initialiser is what gives a new
    // revision its status.
    TVizePIXStatusCobranca status_ = stcNENHUM;
};

// An immediate charge as the provider answers its creation.
class TVizePIXCobGerada : public TVizePIXCobBaseCopiaCola {
public:
    explicit TVizePIXCobGerada(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    using TVizePIXCobBaseCopiaCola::Assign;
    void Assign(const TVizePIXCobGerada& source) { *this = source; }

    TVizePIXCalendarioCobGerada& calendario() { return calendario_; }
    TVizePIXDevedor& devedor() { return devedor_; }
    TVizePIXLocationCompleta& loc() { return loc_; }
    TVizePIXCobValor& valor() { return valor_; }
    const QString& txId() const { return txId_; }
    void setTxId(const QString& value);
    int revisao() const { return revisao_; }
    // Negative input becomes 0, the value IsEmpty takes as unset: -3 is stored as 0.
    void setRevisao(int value) { revisao_ = value < 0 ? 0 : value; }
    const QString& location() const { return location_; }
    void setLocation(const QString& value) { location_ = value; }
    TVizePIXStatusCobranca status() const { return status_; }
    void setStatus(TVizePIXStatusCobranca value) { status_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXCalendarioCobGerada calendario_{QStringLiteral("calendario")};
    TVizePIXDevedor devedor_{QStringLiteral("devedor")};
    TVizePIXLocationCompleta loc_{QStringLiteral("loc")};
    TVizePIXCobValor valor_{QStringLiteral("valor")};
    QString txId_;
    int revisao_ = 0;
    QString location_;
    TVizePIXStatusCobranca status_ = stcNENHUM;
};

// An immediate charge as a query answers it, with the PIX received for it.
class TVizePIXCobCompleta : public TVizePIXCobGerada {
public:
    explicit TVizePIXCobCompleta(const QString& objectName = {});
    void Clear() override;
    bool IsEmpty() const override;
    // List copying calls this for its items, and the base version raises; a source of another
    // class leaves the target unchanged.
    void AssignSchema(const TVizePIXSchema& source) override { AssignIfSame(*this, source); }
    using TVizePIXCobGerada::Assign;
    void Assign(const TVizePIXCobCompleta& source) { *this = source; }

    TVizePIXArray& pix() { return pix_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    TVizePIXArray pix_{QStringLiteral("pix")};
};

// Items come from New() with an empty object name, so an array element holds the charge's members
// directly: {"cobs":[{"txid":...}]}.
class TVizePIXCobCompletaArray : public TVizePIXSchemaList<TVizePIXCobCompleta> {
public:
    explicit TVizePIXCobCompletaArray(const QString& arrayName = QStringLiteral("cobs"))
        : TVizePIXSchemaList(arrayName) {}
};

} // namespace qelt::pix
