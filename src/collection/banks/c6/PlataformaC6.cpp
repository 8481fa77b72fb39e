/*
 * Turns a title into the text of CNAB 400 records by loading a record description from the "c6"
 * data, filling its fields by key and returning the finished line. The detail first works out the
 * values that depend on several title fields, then writes them in one chain, taking what differs
 * between banks from the TVariacao710 it receives and the digit, species, movement and
 * instructions from the bank object. The free functions keep no state. The two class methods at
 * the end read the beneficiary and the bank's modulo calculator, so DigitoFinalModulo has a
 * meaning only after a calculation has run on it.
 */
#include "collection/banks/c6/PlataformaC6.h"
#include "collection/TextosDados.h"

#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection::PlataformaC6 {

using namespace Qt::Literals::StringLiterals;

namespace {

// A zero or negative amount becomes 13 blanks, so an absent second or third discount leaves its
// field empty.
QString ValorOuBrancosC6(double valor) {
    return valor > 0 ? CampoValor(valor, 13) : CampoB(13);
}

// The interest per day written at 161-173.
double JurosDia(const TVizeTitulo& t) {
    // With no interest the code is not looked at, so a leftover CodigoMoraJuros has no effect.
    if (t.ValorMoraJuros <= 0) return 0;
    switch (t.CodigoMoraJuros) {
    case cjTaxaMensal:
        // A monthly rate counts 30 days: 3 percent a month on 1000.00 gives 1000 * (3 / 30) / 100
        // = 1.00 per day.
        return RoundABNT(t.ValorDocumento() * (t.ValorMoraJuros / 30) / 100, 2);
    case cjValorMensal:
        // A monthly amount of 45.00 gives 1.50 per day.
        return RoundABNT(t.ValorMoraJuros / 30, 2);
    case cjTaxaDiaria:
        // A daily rate of 0.2 percent on 500.00 gives 1.00 per day.
        return RoundABNT(t.ValorDocumento() * t.ValorMoraJuros / 100, 2);
    default:
        // Under the remaining codes the amount is taken as already being per day and goes out
        // unrounded.
        return t.ValorMoraJuros;
    }
}

} // namespace

// Depends on the declaration order of the enum: a value inserted or moved between the two limits
// changes the codes written for the others.
QString CodigoTipoPagamento(TTipo_Pagamento tipo) {
    // The codes follow the ordinals, 1 to 4; anything else refuses a divergent amount.
    return tipo >= tpAceita_Qualquer_Valor && tipo <= tpSomente_Valor_Minimo ? QString::number(int(tipo) + 1)
                                                                             : u"3"_s;
}

QString Detalhe710(TVizeBancoClass& banco, TVizeTitulo& t, const TVariacao710& v, qint64 sequencia) {
    const TVizeCedente& c = banco.Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString inscricao = u"0"_s + banco.TipoInscricaoCedenteRemessa();
    const QString documento = OnlyNumber(c.CNPJCPF());

    // Where the bank wants a value with the date, a title with a discount date but no amount gets
    // six zeros; otherwise the date goes by itself.
    const QString desconto =
        (v.descontoComValor && t.ValorDesconto == 0) ? u"000000"_s : Comum::DataDesde2000(t.DataDesconto);

    // Divergent payments: the limits go as values ("V") or, marked "P", as percentages where
    // the bank takes them so; Pefisa keeps the amounts whenever they are positive.
    const bool comLimites = t.ValorMinPagamento != 0 && t.ValorMaxPagamento != 0;
    // Only the minimum percentage decides the mark; the maximum percentage is not tested.
    const bool marcaPercentual = comLimites && t.PercentualMinPagamento > 0;
    // The mark and the content are decided apart: with limitesEmPercentual off, the record still
    // says "P" while the positive amounts are written.
    const bool percentual = marcaPercentual && v.limitesEmPercentual;
    const QString indicador = comLimites ? (marcaPercentual ? u"P"_s : u"V"_s) : u" "_s;
    // The amount decides whether the field is filled at all, even when the percentage is the one
    // written. A minimum of 50.00 with 10 percent writes 50.00, or 10 when percentual is true.
    auto limite = [percentual](double valor, double percentualLimite) {
        if (valor == 0) return CampoB(13);
        return CampoValor(!percentual && valor > 0 ? valor : percentualLimite, 13);
    };
    const QString minimo = limite(t.ValorMinPagamento, t.PercentualMinPagamento);
    const QString maximo = limite(t.ValorMaxPagamento, t.PercentualMaxPagamento);
    const bool semParciais = t.QtdePagamentoParcial == 0 ||
                             (v.parcialSoComDivergente && t.TipoPagamento == tpNao_Aceita_Valor_Divergente);

    // The bank's sources go in with the record, whereas Mensagem400 has none and must give each
    // field itself.
    TRegistroCNAB registro(DescricoesDados::Registro(u"c6", u"Detalhe710"), banco.Fontes(&t));
    // The seu número and the document number stand in for each other, so both fields are filled
    // when the title has either one. The second and third discount dates pass blanks as their
    // fallback, in line with the blank amounts beside them.
    registro.Campo(u"empresa", v.empresa)
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", banco.CalcularDigitoVerificador(&t))
        .Campo(u"carteira.banco", v.bancoCarteira)
        .Campo(u"movimento", banco.TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.numero_documento", t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
        .Campo(u"titulo.especie", banco.DefineEspecieDoc(&t))
        .Campo(u"titulo.aceite", v.aceite)
        .Campo(u"instrucoes", banco.MontarInstrucoesProtesto400(&t))
        .Valor(u"juros.valor", JurosDia(t))
        .Campo(u"desconto.data", desconto)
        .Campo(u"multa.data", Comum::DataDesde2000(t.DataMulta))
        .Campo(u"sacado.tipo_inscricao", banco.CodigoInscricaoSacado(&t))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"mensagem", v.mensagem)
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.valor", v.multa)
        .Campo(u"juros.data", Comum::DataDesde2000(t.DataMoraJuros))
        .Campo(u"protesto.dias", qint64(t.DiasDeProtesto()))
        .Campo(u"registro.sequencia", sequencia)
        .Campo(u"beneficiario.tipo_inscricao", inscricao)
        .Campo(u"beneficiario.documento", documento)
        .Campo(u"cedente.endereco", c.Logradouro + u' ' + c.NumeroRes + u' ' + c.Complemento)
        .Campo(u"cedente.cidade", c.Cidade)
        .Campo(u"cedente.uf", c.UF)
        .Campo(u"cedente.cep", OnlyNumber(c.CEP))
        .Campo(u"desconto2.data", Comum::DataDesde2000(t.DataDesconto2, CampoB(6)))
        .Campo(u"desconto2.valor", ValorOuBrancosC6(t.ValorDesconto2))
        .Campo(u"desconto3.data", Comum::DataDesde2000(t.DataDesconto3, CampoB(6)))
        .Campo(u"desconto3.valor", ValorOuBrancosC6(t.ValorDesconto3))
        .Campo(u"pagamento.tipo", CodigoTipoPagamento(t.TipoPagamento))
        .Campo(u"pagamento.indicador", indicador)
        .Campo(u"pagamento.minimo", minimo)
        .Campo(u"pagamento.maximo", maximo)
        .Campo(u"pagamento.parciais", semParciais ? CampoB(2) : CampoZ(t.QtdePagamentoParcial, 2));
    return registro.Texto();
}

// No bank here: every field of the message record is given.
QString Mensagem400(const TVizeTitulo& t, const QString& texto, qint64 sequencia) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"c6", u"Mensagem400"));
    // Block i starts at character i * 80. A text of 100 characters fills block 1, puts 20 in block
    // 2 and leaves the last two empty; whatever lies beyond 320 is dropped.
    for (int i = 0; i < 4; ++i)
        registro.Campo(u"mensagem."_s + QString::number(i + 1), texto.mid(i * 80, 80));
    // The same fallback as in the detail, so that both records of a title carry the same document
    // number.
    registro.Campo(u"titulo.numero_documento", t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
        .Data(u"titulo.vencimento", t.Vencimento())
        .Valor(u"titulo.valor", t.ValorDocumento())
        .Campo(u"registro.sequencia", sequencia);
    return registro.Texto();
}

QString Motivo(TVizeTipoOcorrencia tipo, int codigo) {
    // The group's text wins when a code stands in both lists; an empty text there counts as not
    // found.
    const QString texto = TextosDados::Motivos(u"c6", u"Motivos").Texto(tipo, codigo);
    return texto.isEmpty()
               ? QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(u"c6", u"Comuns"), codigo))
               : texto;
}

} // namespace qelt::collection::PlataformaC6

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QString TVizeBancoPlataformaC6::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The widths 12 + 10 + 2 + 1 must go on adding up to 25, the fixed length of the free field.
    // The last digit is 4 when the client issues the slip and 3 in the other cases.
    return CampoN(OnlyNumber(c.CodigoCedente), 12) + CampoN(ATitulo->NossoNumero(), 10) +
           CampoN(ATitulo->Carteira(), 2) + (c.ResponEmissao == tbCliEmite ? u"4"_s : u"3"_s);
}

QString TVizeBancoPlataformaC6::DigitoFinalModulo() {
    // With remainder 1 the digit would be 11 - 1 = 10, which does not fit in one position.
    return fpModulo.ModuloFinal == 1 ? u"P"_s : QString::number(fpModulo.DigitoFinal);
}

} // namespace qelt::collection
