// Itaú CNAB 240 remittance: segments P, Q and, with a second or third discount or a
// fine, R; the headers and trailers are the layout base's with Itaú's hooks.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Returns the title's segments as one text and adds the title to the running totals as it goes:
// one to fpQtdRegsCobranca, its value to fpVlrRegsCobranca, and one to fpQtdRegsLote for each
// segment built. A second call for the same title would therefore count it twice.
QString TVizeBancoItau::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    ++fpQtdRegsCobranca;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);

    const QString especie = DefineEspecieDoc(ATitulo);
    const QString aceite = CodigoAceiteAN(ATitulo);
    const QString protesto = CodigoProtestoNegativacao(ATitulo);
    DefinirDataProtestoNegativacao(ATitulo);
    const QString dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s);
    const QString dataDesconto = DefineDataDesconto(ATitulo, u"ddmmyyyy"_s);
    const QString inscricaoSacado = CodigoInscricaoSacado(ATitulo);
    const QString inscricaoAvalista = CodigoInscricaoAvalista(ATitulo);
    fpVlrRegsCobranca += t.ValorDocumento();
    // Each segment of the title: its place in the lot and the title's command.
    auto segmento = [&](QStringView chave) {
        // The counter rises before it is written, so segments must be created in the order they
        // appear in the text. Starting from 0, P takes 1, Q takes 2 and R, if present, 3; the next
        // title goes on from there.
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", movimento);
        return r;
    };

    // The write-off date counts only when it is later than the due date. Due on the 10th with
    // write-off on the 25th gives code 1 and 15 days; the same day, or no date, gives code 0 and
    // 00.
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento();
    TRegistroCNAB p = segmento(u"SegmentoP");
    p.Campo(u"titulo.nosso_numero", PadLeft(t.NossoNumero(), 8, u'0'))
        .Campo(u"titulo.nosso_numero.dv", CalcularDigitoVerificador(ATitulo))
        .Campo(u"titulo.especie", especie)
        .Campo(u"titulo.aceite", aceite)
        .Campo(u"juros.data", dataMora)
        .Valor(u"juros.valor", qMax(t.ValorMoraJuros, 0.0))
        .Campo(u"desconto.data", dataDesconto)
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"protesto.codigo", protesto)
        .Campo(u"protesto.dias", DiasProtestoEscritos(ATitulo))
        .Campo(u"baixa.codigo", baixa ? u"1"_s : u"0"_s)
        .Campo(u"baixa.dias", baixa ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 2) : u"00"_s);

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q = segmento(u"SegmentoQ");
    q.Campo(u"sacado.tipo_inscricao", inscricaoSacado)
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"avalista.tipo_inscricao", inscricaoAvalista);

    QString texto = Linhas({p.Texto(), q.Texto()});
    // With other commands no segment R is created, so it uses up no sequence number either.
    const bool movimentoComR = movimento == u"01" || movimento == u"49" || movimento == u"31";
    if (movimentoComR && (t.ValorDesconto2 > 0 || t.ValorDesconto3 > 0 || t.PercentualMulta > 0)) {
        const bool multa = t.PercentualMulta > 0;
        TRegistroCNAB r = segmento(u"SegmentoR");
        // A discount date is passed on only when its value is above zero; otherwise a null QDate
        // goes in, so a stale date on the title does not reach the record.
        r.Data(u"desconto2.data", t.ValorDesconto2 > 0 ? t.DataDesconto2 : QDate())
            .Valor(u"desconto2.valor", t.ValorDesconto2)
            .Data(u"desconto3.data", t.ValorDesconto3 > 0 ? t.DataDesconto3 : QDate())
            .Valor(u"desconto3.valor", t.ValorDesconto3)
            .Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
            // A fine without a date writes zeros, never the zero date as a day.
            .Data(u"multa.data", multa ? t.DataMulta : QDate())
            .Valor(u"multa.valor", multa ? t.PercentualMulta : 0);
        // The line break goes in front of R, which leaves a title without R with no extra break at
        // its end.
        texto += u"\r\n"_s + r.Texto();
    }
    return texto;
}

} // namespace qelt::collection
