#pragma once
#include "dfe/LinhaDFe.h"
#include "fiscal/nfe/modelo/Det.h"
#include "fiscal/nfe/modelo/Total.h"

#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// The stored columns of a note's rows, each with the member of the model it holds: one table per
// row kind (README.md beside this file). The builder (MontagemNFe) reads a row by walking its
// table, the signed note's write-back (ValoresAssinadosNFe) and the imported note's rows write
// it, and the SPED staging takes the columns that name a staged one. A column's parameter in the
// statements is its own name.
namespace qelt::dfe {

// Who moves a column's value between the row and the model.
enum class TSentidoColuna : std::uint8_t {
    Ambos,   // the builder reads it into its member, the write-back writes the member back
    Gravada, // written back only: the builder works the member out in code (from other columns,
             // the product or the rules)
    Lida,    // read by the builder only: the signing never changes it
};

// The builder's part of a row that reads the column, each under its own condition (the own
// ICMS where a rate is stored, the substitution in the note's form, and so on).
enum class TParteColuna : std::uint8_t {
    Produto,
    IcmsProprio,
    Desoneracao,
    Substituicao,
    FcpSubstituicao,
    Partilha,
    Ipi,
    PisCofins,
    Totais,
};

// How the builder rounds the stored number before the model takes it.
enum class TArredondaColuna : std::uint8_t { QuatroCasas, Reais, Nenhum };

// What the member holds: the column is read as a number, a whole number or a text; a code is a
// text the model keeps as one of its enumerations.
enum class TTipoColuna : std::uint8_t { Numero, Inteiro, Texto, Codigo };

template <class M> struct TColunaNota {
    const char* coluna;
    std::function<QVariant(const M&)> valor;      // the member as the column stores it
    std::function<void(M&, const QVariant&)> poe; // the column's value into the member
    TTipoColuna tipo = TTipoColuna::Numero;
    TSentidoColuna sentido = TSentidoColuna::Ambos;
    TParteColuna parte = TParteColuna::Produto;
    TArredondaColuna arredonda = TArredondaColuna::QuatroCasas;
    const char* sped = nullptr; // the SPED staging's column it becomes
    int casasSped = -1;         // the decimals it is staged with, as stored when -1

    bool Gravada() const { return sentido != TSentidoColuna::Lida; }
    bool Lida() const { return sentido != TSentidoColuna::Gravada; }
};
template <class M> using TColunasNota = std::vector<TColunaNota<M>>;

// A column on the member `acesso` reaches (a generic lambda returning a reference to it, for a
// const and a plain model alike); the member's type gives the column's.
template <class M, class F> TColunaNota<M> ColunaNota(const char* c, F acesso, TParteColuna parte) {
    using V = std::decay_t<decltype(acesso(std::declval<M&>()))>;
    TColunaNota<M> r{c, [acesso](const M& m) { return QVariant::fromValue(acesso(m)); },
                     [acesso](M& m, const QVariant& v) { acesso(m) = v.value<V>(); }};
    r.parte = parte;
    if constexpr (std::is_same_v<V, QString>)
        r.tipo = TTipoColuna::Texto;
    else if constexpr (std::is_same_v<V, int>)
        r.tipo = TTipoColuna::Inteiro;
    else
        static_assert(std::is_same_v<V, double>, "a column holds a number, a whole number or a text");
    return r;
}

// The own-ICMS, PIS and COFINS columns every item table of a note holds.
const TColunasNota<fiscal::nfe::TImposto>& ColunasImposto();
// NFE_DETALHE's and NFCE_DETALHE's columns, the shared tax columns included; the situation code
// (CST or CSOSN by the regime) and NFE_DETALHE's CST_IPI the write-back states itself.
const TColunasNota<fiscal::nfe::TDetCollectionItem>& ColunasItemNFe();
const TColunasNota<fiscal::nfe::TDetCollectionItem>& ColunasItemNFCe();
// NFE_MASTER's and NFCE_MASTER's totals.
const TColunasNota<fiscal::nfe::TICMSTot>& ColunasTotaisNFe();
const TColunasNota<fiscal::nfe::TICMSTot>& ColunasTotaisNFCe();

// A column of a program's own joined to NFE_DETALHE's: it takes part in every walk from then on
// (the statements are built from the table at each call). For a shop's extension or a test, at
// start-up before any note is built: the table is not guarded against a walk on another thread.
void AcrescentaColunaItemNFe(TColunaNota<fiscal::nfe::TDetCollectionItem> coluna);
// Takes the added column out again.
void RetiraColunaItemNFe(const char* coluna);

double ArredondaColuna(TArredondaColuna a, double v);

// The column's value in the row, as its member takes it.
template <class M> QVariant ValorDaLinha(const TColunaNota<M>& c, const TLinhaDFe& linha) {
    const QString coluna = QLatin1String(c.coluna);
    switch (c.tipo) {
    case TTipoColuna::Texto:
    case TTipoColuna::Codigo:
        return linha.S(coluna);
    case TTipoColuna::Inteiro:
        return linha.I(coluna);
    case TTipoColuna::Numero:
        break;
    }
    return ArredondaColuna(c.arredonda, linha.N(coluna));
}

// The builder's reading of one part of a row: each column the builder reads into its member.
template <class M>
void LeColunas(const TColunasNota<M>& t, TParteColuna parte, const TLinhaDFe& linha, M& m) {
    for (const TColunaNota<M>& c : t)
        if (c.parte == parte && c.Lida()) c.poe(m, ValorDaLinha(c, linha));
}

// The columns the write-back writes, with the member's values.
template <class M> QVariantMap ValoresColunas(const TColunasNota<M>& t, const M& m) {
    QVariantMap r;
    for (const TColunaNota<M>& c : t)
        if (c.Gravada()) r.insert(QLatin1String(c.coluna), c.valor(m));
    return r;
}

// "A = :A, B = :B" for the columns the write-back writes.
template <class M> QString AtribuicoesColunas(const TColunasNota<M>& t) {
    QStringList r;
    for (const TColunaNota<M>& c : t)
        if (c.Gravada()) r << QStringLiteral("%1 = :%1").arg(QLatin1String(c.coluna));
    return r.join(QStringLiteral(", "));
}

// The shared tax columns with the values the note's item carries.
inline QVariantMap ColunasImpostoItem(const fiscal::nfe::TImposto& imp) {
    return ValoresColunas(ColunasImposto(), imp);
}

} // namespace qelt::dfe
