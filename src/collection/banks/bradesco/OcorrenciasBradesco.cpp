/*
 * Translates between Bradesco's numeric codes and the occurrence types, in both directions, for
 * returns and remittances. Return codes are looked up in data tables: first the one for the
 * format, 240 or 400, then the common one, so a row of the format overrides a common row.
 * Remittance commands are written out in the code. A second namespace does the same for
 * correspondents with a single table, in which code 29 counts only if the caller asks for it.
 * Lookups without a match yield a default rather than an error.
 */
#include "collection/banks/bradesco/OcorrenciasBradesco.h"
#include "collection/TextosDados.h"

#include "collection/BoletoUtil.h"

namespace qelt::collection::OcorrenciasBradesco {

namespace {

struct TLinha {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

// The first match wins and nullptr means none. The result points into t, so it is usable only
// while t lives.
const TLinha* PorCodigo(const std::vector<TLinha>& t, int codigo) {
    for (const TLinha& l : t)
        if (l.codigo == codigo) return &l;
    return nullptr;
}

// Where several codes share a type, the order of the rows decides which one is returned.
const TLinha* PorTipo(const std::vector<TLinha>& t, TVizeTipoOcorrencia tipo) {
    for (const TLinha& l : t)
        if (l.tipo == tipo) return &l;
    return nullptr;
}

} // namespace

TVizeTipoOcorrencia Tipo(int codigo, bool c240) {
    const TLinha* l = c240 ? PorCodigo(TextosDados::Tabela<TLinha>(u"bradesco", u"k240"), codigo)
                           : PorCodigo(TextosDados::Tabela<TLinha>(u"bradesco", u"k400"), codigo);
    if (!l) l = PorCodigo(TextosDados::Tabela<TLinha>(u"bradesco", u"kComum"), codigo);
    return l ? l->tipo : toRetornoOutrasOcorrencias;
}

// A type found in neither table gives "02". Codes have two digits, so 6 becomes "06".
QString Codigo(TVizeTipoOcorrencia tipo, bool c240) {
    const TLinha* l = c240 ? PorTipo(TextosDados::Tabela<TLinha>(u"bradesco", u"k240"), tipo)
                           : PorTipo(TextosDados::Tabela<TLinha>(u"bradesco", u"k400"), tipo);
    if (!l) l = PorTipo(TextosDados::Tabela<TLinha>(u"bradesco", u"kComum"), tipo);
    return l ? CampoZ(l->codigo, 2) : QStringLiteral("02");
}

// Goes from type to code and then looks the row up by code, so types that share a code share its
// text. A type without a row is described as code 2, and the string is null if no row has the
// code. With avalista43, code 43 in the 240 format gets a fixed text before the tables are read.
QString Descricao(TVizeTipoOcorrencia tipo, bool c240, bool avalista43) {
    const int codigo = Codigo(tipo, c240).toInt();
    if (c240 && codigo == 43 && avalista43)
        return QStringLiteral("43-Confirmação da Alteração dos Dados do Sacador/Avalista");
    const TLinha* l = c240 ? PorCodigo(TextosDados::Tabela<TLinha>(u"bradesco", u"k240"), codigo)
                           : PorCodigo(TextosDados::Tabela<TLinha>(u"bradesco", u"k400"), codigo);
    if (!l) l = PorCodigo(TextosDados::Tabela<TLinha>(u"bradesco", u"kComum"), codigo);
    return l ? QString::fromUtf8(l->texto) : QString();
}

// comandos1011 tells which pair of codes cancels a protest: 10 and 11 when true, 18 and 19 when
// false. The other pair then counts as a registration, like any code without a case. Code 18 is
// thus a cancellation with false and a registration with true.
TVizeTipoOcorrencia TipoRemessa(int codigo, bool comandos1011) {
    switch (codigo) {
    case 2:
        return toRemessaBaixar;
    case 3:
        return toRemessaProtestoFinsFalimentares;
    case 4:
        return toRemessaConcederAbatimento;
    case 5:
        return toRemessaCancelarAbatimento;
    case 6:
        return toRemessaAlterarVencimento;
    case 7:
        return toRemessaAlterarControleParticipante;
    case 8:
        return toRemessaAlterarNumeroControle;
    case 9:
        return toRemessaProtestar;
    case 10:
        return comandos1011 ? toRemessaCancelarInstrucaoProtestoBaixa : toRemessaRegistrar;
    case 11:
        return comandos1011 ? toRemessaCancelarInstrucaoProtesto : toRemessaRegistrar;
    case 18:
        return comandos1011 ? toRemessaRegistrar : toRemessaCancelarInstrucaoProtestoBaixa;
    case 19:
        return comandos1011 ? toRemessaRegistrar : toRemessaCancelarInstrucaoProtesto;
    case 22:
        return toRemessaTransfCessaoCreditoIDProd10;
    case 23:
        return toRemessaTransferenciaCarteira;
    case 24:
        return toRemessaDevTransferenciaCarteira;
    case 31:
        return toRemessaOutrasOcorrencias;
    case 68:
        return toRemessaAcertarRateioCredito;
    case 69:
        return toRemessaCancelarRateioCredito;
    default:
        return toRemessaRegistrar;
    }
}

QString CodigoRemessa(TVizeTipoOcorrencia tipo, bool c240) {
    struct TComando {
        TVizeTipoOcorrencia tipo;
        const char* c240;
        const char* c400;
    };
    // In many rows "01" marks a type without a command of its own in that format: granting a
    // discount is "07" in 240 but "01" in 400. The 400 column cancels protests with 18 and 19,
    // which TipoRemessa reads back when comandos1011 is false.
    static const TComando kComandos[] = {
        {toRemessaBaixar, "02", "02"},
        {toRemessaProtestoFinsFalimentares, "01", "03"},
        {toRemessaConcederAbatimento, "04", "04"},
        {toRemessaCancelarAbatimento, "05", "05"},
        {toRemessaAlterarVencimento, "06", "06"},
        {toRemessaConcederDesconto, "07", "01"},
        {toRemessaAlterarControleParticipante, "01", "07"},
        {toRemessaCancelarDesconto, "08", "01"},
        {toRemessaAlterarNumeroControle, "01", "08"},
        {toRemessaProtestar, "09", "09"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
        {toRemessaCancelarInstrucaoProtesto, "11", "19"},
        {toRemessaDispensarJuros, "13", "01"},
        {toRemessaDispensarMulta, "15", "01"},
        {toRemessaAlterarValorTitulo, "01", "20"},
        {toRemessaTransferenciaCarteira, "01", "23"},
        {toRemessaDevTransferenciaCarteira, "01", "24"},
        {toRemessaAlterarNomeEnderecoSacado, "31", "01"},
        {toRemessaOutrasOcorrencias, "01", "31"},
        {toRemessaNegativacaoSemProtesto, "45", "01"},
        {toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
    };
    for (const TComando& c : kComandos)
        if (c.tipo == tipo) return QString::fromLatin1(c240 ? c.c240 : c.c400);
    return QStringLiteral("01");
}

} // namespace qelt::collection::OcorrenciasBradesco

namespace qelt::collection::OcorrenciasCorrespondente {

namespace {

struct TLinhaCorrespondente {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

} // namespace

// Code 99 is decided before the table is read, so a row for it would have no effect here. Without
// com29, code 29 is treated as unknown.
TVizeTipoOcorrencia Tipo(int codigo, bool com29) {
    if (codigo == 99) return toRetornoRegistroRecusado;
    for (const auto& l : TextosDados::Tabela<TLinhaCorrespondente>(u"bradesco", u"kLinhasCorrespondente"))
        if (l.codigo == codigo && (com29 || codigo != 29)) return l.tipo;
    return toRetornoOutrasOcorrencias;
}

// The test is on the row's code, so without com29 a type listed under 29 can still match a later
// row. padrao is returned exactly as given.
QString Codigo(TVizeTipoOcorrencia tipo, bool com29, const QString& padrao) {
    for (const auto& l : TextosDados::Tabela<TLinhaCorrespondente>(u"bradesco", u"kLinhasCorrespondente"))
        if (l.tipo == tipo && (com29 || l.codigo != 29)) return CampoZ(l.codigo, 2);
    return padrao;
}

// Code 99 has no special treatment here: it has a text only if the table has a row for it. No
// match gives a null string.
QString DescricaoCodigo(int codigo, bool com29) {
    for (const auto& l : TextosDados::Tabela<TLinhaCorrespondente>(u"bradesco", u"kLinhasCorrespondente"))
        if (l.codigo == codigo && (com29 || codigo != 29)) return QString::fromUtf8(l.texto);
    return {};
}

} // namespace qelt::collection::OcorrenciasCorrespondente
