/*
 * Models the answers to list queries: a block that repeats the query's parameters, with paging
 * inside it, followed by the found items. The parameter and paging blocks are plain value holders,
 * and a shared template joins one parameter type with one list type. Clearing, reading and writing
 * run through the template, which hands each step to the parameters first and then to the list.
 * The three concrete answers choose the types and the list's member name, and give the list a
 * public accessor.
 */
#pragma once
#include "pix/PixSchemasCobV.h"

namespace qelt::pix {

// The paging block of list answers.
class TVizePIXPaginacao : public TVizePIXSchema {
public:
    explicit TVizePIXPaginacao(const QString& objectName = QStringLiteral("paginacao"));
    void Clear() override;
    bool IsEmpty() const override;
    // Relies on the compiler-generated copy assignment, so a field added to the class is copied
    // without a change here.
    void Assign(const TVizePIXPaginacao& source) { *this = source; }

    int paginaAtual() const { return paginaAtual_; }
    // The four numbers are stored as given, without a range check, and nothing in the setters ties
    // them together. For 45 items at 20 per page, the caller has to set the 3 pages itself.
    void setPaginaAtual(int value) { paginaAtual_ = value; }
    int itensPorPagina() const { return itensPorPagina_; }
    void setItensPorPagina(int value) { itensPorPagina_ = value; }
    int quantidadeDePaginas() const { return quantidadeDePaginas_; }
    void setQuantidadeDePaginas(int value) { quantidadeDePaginas_ = value; }
    int quantidadeTotalDeItens() const { return quantidadeTotalDeItens_; }
    void setQuantidadeTotalDeItens(int value) { quantidadeTotalDeItens_ = value; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    // Zero is the starting value of all four counters, so a page index of 0 looks the same as one
    // that was never set.
    int paginaAtual_ = 0;
    int itensPorPagina_ = 0;
    int quantidadeDePaginas_ = 0;
    int quantidadeTotalDeItens_ = 0;
};

// Parameters of a received-PIX query, as the answer repeats them. Never empty.
class TVizePIXParametrosConsultaPix : public TVizePIXSchema {
public:
    explicit TVizePIXParametrosConsultaPix(const QString& objectName = QStringLiteral("parametros"));
    void Clear() override;
    void Assign(const TVizePIXParametrosConsultaPix& source) { *this = source; }

    const QDateTime& inicio() const { return inicio_; }
    void setInicio(const QDateTime& value) { inicio_ = value; }
    const QDateTime& fim() const { return fim_; }
    void setFim(const QDateTime& value) { fim_ = value; }
    const QString& txid() const { return txid_; }
    void setTxid(const QString& value);
    bool txIdPresente() const { return txIdPresente_; }
    // Changes the flag alone and leaves txid_ as it is. The filter by a given txid and the filter
    // by its presence are two separate values.
    void setTxIdPresente(bool value) { txIdPresente_ = value; }
    bool devolucaoPresente() const { return devolucaoPresente_; }
    void setDevolucaoPresente(bool value) { devolucaoPresente_ = value; }
    const QString& cpf() const { return cpf_; }
    void setCpf(const QString& value);
    const QString& cnpj() const { return cnpj_; }
    void setCnpj(const QString& value);
    // Hands out the member itself, so changes made through the reference land in this block. There
    // is no const overload, so a const parameters object can't reach its paging.
    TVizePIXPaginacao& paginacao() { return paginacao_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QDateTime inicio_;
    QDateTime fim_;
    QString txid_;
    bool txIdPresente_ = false;
    bool devolucaoPresente_ = false;
    QString cpf_;
    QString cnpj_;
    // Held by value: assigning the parameters copies the paging too, and no two blocks share one.
    TVizePIXPaginacao paginacao_{QStringLiteral("paginacao")};
};

// Parameters of a charge query (immediate or due-date).
class TVizePIXParametrosConsultaCob : public TVizePIXSchema {
public:
    explicit TVizePIXParametrosConsultaCob(const QString& objectName = QStringLiteral("parametros"));
    void Clear() override;
    // The received-PIX parameters have no such override. The result matters beyond this class,
    // because a list answer counts as empty when both its parameters and its list do.
    bool IsEmpty() const override;
    void Assign(const TVizePIXParametrosConsultaCob& source) { *this = source; }

    const QDateTime& inicio() const { return inicio_; }
    void setInicio(const QDateTime& value) { inicio_ = value; }
    const QDateTime& fim() const { return fim_; }
    void setFim(const QDateTime& value) { fim_ = value; }
    const QString& cpf() const { return cpf_; }
    void setCpf(const QString& value);
    const QString& cnpj() const { return cnpj_; }
    void setCnpj(const QString& value);
    bool locationPresente() const { return locationPresente_; }
    void setLocationPresente(bool value) { locationPresente_ = value; }
    const QString& status() const { return status_; }
    // The status is kept as free text and not as an enum, so a misspelt value is stored without
    // complaint.
    void setStatus(const QString& value) { status_ = value; }
    TVizePIXPaginacao& paginacao() { return paginacao_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override;
    void DoReadFromJSon(const TVizeJSONObject& object) override;

private:
    QDateTime inicio_;
    QDateTime fim_;
    QString cpf_;
    QString cnpj_;
    bool locationPresente_ = false;
    QString status_;
    TVizePIXPaginacao paginacao_{QStringLiteral("paginacao")};
};

// The three list answers: a parameters block and the items.
template <class TParametros, class TLista, const char* ListaName>
class TVizePIXListaConsultada : public TVizePIXSchema {
public:
    // Passes on the name of the answer itself. The names of the two parts are fixed in their
    // member initialisers below.
    explicit TVizePIXListaConsultada(const QString& objectName = {}) : TVizePIXSchema(objectName) {}
    void Clear() override {
        parametros_.Clear();
        lista_.Clear();
    }
    // Both parts must be empty. An answer without items but with filled parameters still counts as
    // filled, and one built on TVizePIXParametrosConsultaPix is never empty, because those
    // parameters never are.
    bool IsEmpty() const override { return parametros_.IsEmpty() && lista_.IsEmpty(); }

    TParametros& parametros() { return parametros_; }

protected:
    void DoWriteToJSon(TVizeJSONObject& object) const override {
        // Both parts get the same enclosing object, not a child of it. Each part knows its own
        // member name, so the parameters and the list end up side by side.
        parametros_.WriteToJSon(object);
        lista_.WriteToJSon(object);
    }
    void DoReadFromJSon(const TVizeJSONObject& object) override {
        // Mirrors the writing: the parts look themselves up in the enclosing object by the names
        // they were built with.
        parametros_.ReadFromJSon(object);
        lista_.ReadFromJSon(object);
    }

    TParametros parametros_{QStringLiteral("parametros")};
    // Protected, so that each derived class can offer the list under a fitting name. ListaName
    // must match the member name in the JSON, or the items would be neither found nor written
    // there.
    TLista lista_{QLatin1String(ListaName)};
};

// A string literal can't be a template argument, but the address of an array with linkage can.
// Being inline, the array has one address in the whole program, so the template instance is the
// same type wherever the header is included.
inline constexpr char kListaPix[] = "pix";
inline constexpr char kListaCobs[] = "cobs";

// Joins the received-PIX parameters with a list of payments under "pix".
class TVizePIXConsultados
    : public TVizePIXListaConsultada<TVizePIXParametrosConsultaPix, TVizePIXArray, kListaPix> {
public:
    using TVizePIXListaConsultada::TVizePIXListaConsultada;
    void Assign(const TVizePIXConsultados& source) { *this = source; }
    TVizePIXArray& pix() { return lista_; }
};

// Immediate and due-date charges share the parameter type and the list name "cobs". The item type
// is what tells this answer from TVizePIXCobsVConsultadas.
class TVizePIXCobsConsultadas
    : public TVizePIXListaConsultada<TVizePIXParametrosConsultaCob, TVizePIXCobCompletaArray, kListaCobs> {
public:
    using TVizePIXListaConsultada::TVizePIXListaConsultada;
    void Assign(const TVizePIXCobsConsultadas& source) { *this = source; }
    TVizePIXCobCompletaArray& cobs() { return lista_; }
};

class TVizePIXCobsVConsultadas
    : public TVizePIXListaConsultada<TVizePIXParametrosConsultaCob, TVizePIXCobVCompletaArray, kListaCobs> {
public:
    using TVizePIXListaConsultada::TVizePIXListaConsultada;
    void Assign(const TVizePIXCobsVConsultadas& source) { *this = source; }
    // Same accessor name as in TVizePIXCobsConsultadas but another list type, so code that handles
    // both needs a template or two versions.
    TVizePIXCobVCompletaArray& cobs() { return lista_; }
};

} // namespace qelt::pix
