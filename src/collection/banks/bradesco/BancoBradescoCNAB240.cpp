// Bradesco CNAB 240 detail: segments P, Q and, with a second or third discount or a fine, R.
#include "collection/DescricoesDados.h"
#include "collection/banks/bradesco/BancoBradesco.h"

#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Static, so another bank can pass itself in: codes, digit and account are asked of banco, and its
// overrides apply. Only the record's description is fixed to Bradesco's folder. The batch counter
// is left alone; the caller passes the sequence and advances the counter.
QString TVizeBancoBradesco::SegmentoP240(TVizeBancoClass& banco, TVizeTitulo* ATitulo, int numero,
                                         qint64 sequencia) {
    TVizeTitulo& t = *ATitulo;
    const QString emissao = banco.CodigoResponsavelEmissao();
    const QDate vencimento = t.Vencimento();
    // Both a valid date and at least one day are needed; otherwise code 3 goes out with 0 days.
    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    // The write-off must fall after the due date. Due on the 10th and written off on the 25th
    // gives code 1 and 15 days; on the due date itself it gives code 2 and 0 days.
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    TRegistroCNAB p(DescricoesDados::Registro(u"bradesco", u"SegmentoP"), banco.Fontes(ATitulo));
    p.Campo(u"banco", numero)
        .Campo(u"lote.sequencia", sequencia)
        .Campo(u"movimento", banco.TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"conta", banco.Cedente().Conta())
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", banco.CalcularDigitoVerificador(ATitulo))
        .Campo(u"titulo.caracteristica", banco.CodigoCaracteristicaTitulo(ATitulo))
        .Campo(u"titulo.emissao_boleto", emissao)
        .Campo(u"titulo.distribuicao", emissao)
        .Campo(u"titulo.especie", banco.DefineEspecieDoc(ATitulo))
        .Campo(u"titulo.aceite", banco.CodigoAceiteAN(ATitulo))
        .Campo(u"juros.codigo", banco.CodigoMoraRemessa(ATitulo))
        .Campo(u"juros.data", banco.DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s))
        .Campo(u"juros.valor", ValorOuZeros(t.ValorMoraJuros))
        .Campo(u"desconto.codigo", banco.CodigoDescontoRemessa(ATitulo))
        .Campo(u"desconto.data", banco.DefineDataDesconto(ATitulo, u"ddmmyyyy"_s))
        .Campo(u"desconto.valor", ValorOuZeros(t.ValorDesconto))
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"protesto.codigo", protesto ? banco.CodigoOpcaoTitulo(ATitulo) : u"3"_s)
        .Campo(u"protesto.dias", protesto ? t.DiasDeProtesto() : 0)
        .Campo(u"baixa.codigo", baixa ? u"1"_s : u"2"_s)
        .Campo(u"baixa.dias", baixa ? vencimento.daysTo(t.DataBaixa) : qint64(0));
    return p.Texto();
}

QString TVizeBancoBradesco::ValorOuZeros(double valor) {
    // A negative amount is treated like none, and the field keeps its 15 characters either way.
    return valor > 0 ? CampoValor(valor, 15) : QString(15, u'0');
}

QString TVizeBancoBradesco::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    // fpQtdRegsLote counts the segments already written in the batch, so each one takes the count
    // plus one and then advances it. From a count of 0, P is 1, Q is 2 and R is 3; the next title
    // starts at 4, or at 3 when there was no R.
    QString texto = SegmentoP240(*this, ATitulo, fpNumero, fpQtdRegsLote + 1);
    ++fpQtdRegsLote;

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q(DescricoesDados::Registro(u"bradesco", u"SegmentoQ"), Fontes(ATitulo));
    q.Campo(u"lote.sequencia", fpQtdRegsLote + 1)
        .Campo(u"movimento", movimento)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro);
    // Line breaks stand only between the segments of the title, with none after the last.
    texto += u"\r\n"_s + q.Texto();
    ++fpQtdRegsLote;

    const bool d2 = t.TipoDesconto2 != tdNaoConcederDesconto;
    const bool d3 = t.TipoDesconto3 != tdNaoConcederDesconto;
    // Returning here leaves the counter advanced by two, matching the two segments written. Either
    // extra discount or a fine above zero is enough to require segment R.
    if (!d2 && !d3 && t.PercentualMulta <= 0) return texto;
    // A date left on the title for a discount that is not granted becomes an invalid date, just as
    // its amount is passed as 0 below.
    auto data = [](bool tipo, const QDate& d) { return tipo ? d : QDate(); };
    TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"SegmentoR"), Fontes(ATitulo));
    r.Campo(u"lote.sequencia", fpQtdRegsLote + 1)
        .Campo(u"movimento", movimento)
        .Campo(u"desconto2.codigo", TipoDescontoToString(t.TipoDesconto2))
        .Data(u"desconto2.data", data(d2, t.DataDesconto2))
        .Campo(u"desconto2.valor", ValorOuZeros(d2 ? t.ValorDesconto2 : 0))
        .Campo(u"desconto3.codigo", TipoDescontoToString(t.TipoDesconto3))
        .Data(u"desconto3.data", data(d3, t.DataDesconto3))
        .Campo(u"desconto3.valor", ValorOuZeros(d3 ? t.ValorDesconto3 : 0))
        .Campo(u"multa.codigo", CodigoMultaRemessa(ATitulo))
        .Campo(u"multa.data", DataMultaFormatada(ATitulo, u"ddmmyyyy"_s))
        .Campo(u"multa.valor", ValorOuZeros(t.PercentualMulta));
    // Advanced only when segment R is really produced, so the numbering of the next title has no
    // gap.
    ++fpQtdRegsLote;
    return texto + u"\r\n"_s + r.Texto();
}

} // namespace qelt::collection
