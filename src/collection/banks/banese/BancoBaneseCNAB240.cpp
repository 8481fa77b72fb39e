// Banese CNAB 240: file and lot headers, segments P, Q and R of every title with the lot
// counters; the trailers are the base's.
#include "collection/TextosDados.h"
#include "collection/banks/banese/BancoBanese.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QString TVizeBancoBanese::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();
    fpVlrRegsCobranca += t.ValorDocumento();
    ++fpQtdRegsCobranca;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const char* especie =
        TextosDados::TextoDoCodigo(u"banese", u"kEspeciesBanese240", t.EspecieDoc.trimmed().toUpper());

    const bool juros = t.ValorMoraJuros > 0;
    const QString codigoJuros = (juros && t.CodigoMora().isEmpty())
                                    ? u"1"_s
                                    : (t.CodigoMora().isEmpty() ? u"3"_s : t.CodigoMora().left(1));
    const bool desconto = t.ValorDesconto > 0;
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoAposVencimento = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    TRegistroCNAB p(RegistroDaPasta(u"SegmentoPBanese"), Fontes(ATitulo));
    p.Campo(u"lote.sequencia", fpQtdRegsCobranca)
        .Campo(u"movimento", comando)
        .Campo(u"conta", c.Conta())
        .Campo(u"titulo.nosso_numero", OnlyNumber(t.NossoNumero()).mid(2, 17))
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : u"99"_s)
        .Campo(u"juros.codigo", codigoJuros)
        .Data(u"juros.data", juros ? t.DataMoraJuros : QDate())
        .Campo(u"juros.valor", juros ? CampoValor(t.ValorMoraJuros, 15) : QString())
        .Campo(u"desconto.codigo", desconto ? u"1"_s : u"0"_s)
        .Campo(u"desconto.valor", desconto ? CampoValor(t.ValorDesconto, 15) : QString())
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"protesto.codigo", protesto ? u"1"_s : u"3"_s)
        .Campo(u"protesto.dias", protesto ? qint64(t.DiasDeProtesto()) : qint64(0))
        .Campo(u"baixa.codigo", protestoAposVencimento && !baixa ? u"2"_s : u"1"_s)
        .Campo(u"baixa.dias", baixa ? vencimento.daysTo(t.DataBaixa) : qint64(60));

    TRegistroCNAB q(RegistroDaPasta(u"SegmentoQBanese"), Fontes(ATitulo));
    q.Campo(u"lote.sequencia", fpQtdRegsCobranca)
        .Campo(u"movimento", comando)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"avalista.tipo_inscricao", avalista.NomeAvalista.isEmpty() ? u"0"_s
                                           : avalista.Pessoa == pJuridica  ? u"2"_s
                                                                           : u"1"_s);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(RegistroDaPasta(u"SegmentoRBanese"), Fontes(ATitulo));
    r.Campo(u"lote.sequencia", fpQtdRegsCobranca)
        .Campo(u"movimento", comando)
        .Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
        .Campo(u"multa.data", DataMultaFormatada(ATitulo, u"ddmmyyyy"_s))
        .Campo(u"multa.valor", multa ? CampoValor(t.PercentualMulta, 15) : QString());
    fpQtdRegsLote += 3;
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

} // namespace qelt::collection
