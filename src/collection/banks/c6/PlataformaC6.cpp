#include "collection/banks/c6/PlataformaC6.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/BancoClass.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection::PlataformaC6 {

using namespace Qt::Literals::StringLiterals;

namespace {

// A date from 2000 on as "ddmmyy"; the given filler for earlier or no date.
QString DataDesde2000C6(const QDate& data, const QString& vazio) {
    return data.isValid() && data >= QDate(2000, 1, 1) ? DataCNAB(data, u"ddmmyy"_s) : vazio;
}

QString ValorOuBrancosC6(double valor) {
    return valor > 0 ? CampoValor(valor, 13) : CampoB(13);
}

} // namespace

double JurosDia(const TVizeTitulo& t) {
    if (t.ValorMoraJuros <= 0) return 0;
    switch (t.CodigoMoraJuros) {
    case cjTaxaMensal:
        return RoundABNT(t.ValorDocumento() * (t.ValorMoraJuros / 30) / 100, 2);
    case cjValorMensal:
        return RoundABNT(t.ValorMoraJuros / 30, 2);
    case cjTaxaDiaria:
        return RoundABNT(t.ValorDocumento() * t.ValorMoraJuros / 100, 2);
    default:
        return t.ValorMoraJuros;
    }
}

QString CodigoTipoPagamento(TTipo_Pagamento tipo) {
    switch (tipo) {
    case tpAceita_Qualquer_Valor:
        return u"1"_s;
    case tpAceita_Valores_entre_Minimo_Maximo:
        return u"2"_s;
    case tpSomente_Valor_Minimo:
        return u"4"_s;
    default:
        return u"3"_s;
    }
}

QString Detalhe710(TVizeBancoClass& banco, TVizeTitulo& t, const TVariacao710& v, qint64 sequencia) {
    const TVizeCedente& c = banco.Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString inscricao = u"0"_s + banco.TipoInscricaoCedenteRemessa();
    const QString documento = OnlyNumber(c.CNPJCPF());

    const QString desconto = (v.descontoComValor && t.ValorDesconto == 0)
                                 ? u"000000"_s
                                 : DataDesde2000C6(t.DataDesconto, u"000000"_s);

    // Divergent payments: the limits go as values ("V") or, marked "P", as percentages where
    // the bank takes them so; Pefisa keeps the amounts whenever they are positive.
    const bool comLimites = t.ValorMinPagamento != 0 && t.ValorMaxPagamento != 0;
    const bool marcaPercentual = comLimites && t.PercentualMinPagamento > 0;
    const bool percentual = marcaPercentual && v.limitesEmPercentual;
    const QString indicador = comLimites ? (marcaPercentual ? u"P"_s : u"V"_s) : u" "_s;
    auto limite = [percentual](double valor, double percentualLimite) {
        if (valor == 0) return CampoB(13);
        return CampoValor(!percentual && valor > 0 ? valor : percentualLimite, 13);
    };
    const QString minimo = limite(t.ValorMinPagamento, t.PercentualMinPagamento);
    const QString maximo = limite(t.ValorMaxPagamento, t.PercentualMaxPagamento);
    const bool semParciais = t.QtdePagamentoParcial == 0 ||
                             (v.parcialSoComDivergente && t.TipoPagamento == tpNao_Aceita_Valor_Divergente);

    TRegistroCNAB registro(DescricoesDados::Registro(u"c6", u"Detalhe710"));
    registro << inscricao << documento << v.empresa
             << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero) << t.NossoNumero()
             << banco.CalcularDigitoVerificador(&t) << v.bancoCarteira << t.Carteira()
             << banco.TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo)
             << (t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << v.especie << v.aceite << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
             << banco.MontarInstrucoesProtesto400(&t) << CampoValorCurto(JurosDia(t), 13) << desconto
             << CampoValorCurto(t.ValorDesconto, 13) << DataDesde2000C6(t.DataMulta, u"000000"_s)
             << CampoValorCurto(t.ValorAbatimento, 13) << banco.CodigoInscricaoSacado(&t)
             << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento
             << s.Bairro << v.cep << s.Cidade << s.UF << v.mensagem
             << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << v.multa
             << DataDesde2000C6(t.DataMoraJuros, u"000000"_s) << qint64(t.DiasDeProtesto()) << sequencia
             << inscricao << documento << c.Nome << c.Logradouro + u' ' + c.NumeroRes + u' ' + c.Complemento
             << c.Cidade << c.UF << OnlyNumber(c.CEP) << s.Email
             << DataDesde2000C6(t.DataDesconto2, CampoB(6)) << ValorOuBrancosC6(t.ValorDesconto2)
             << DataDesde2000C6(t.DataDesconto3, CampoB(6)) << ValorOuBrancosC6(t.ValorDesconto3)
             << CodigoTipoPagamento(t.TipoPagamento) << indicador << minimo << maximo
             << (semParciais ? CampoB(2) : CampoZ(t.QtdePagamentoParcial, 2));
    return registro.Texto();
}

QString Mensagem400(const TVizeTitulo& t, const QString& texto, qint64 sequencia) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"c6", u"Mensagem400"));
    for (int i = 0; i < 4; ++i)
        registro << texto.mid(i * 80, 80);
    registro << (t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << sequencia;
    return registro.Texto();
}

QString CampoLivre(TVizeBancoClass& banco, TVizeTitulo& t) {
    const TVizeCedente& c = banco.Cedente();
    return CampoN(OnlyNumber(c.CodigoCedente), 12) + CampoN(t.NossoNumero(), 10) + CampoN(t.Carteira(), 2) +
           (c.ResponEmissao == tbCliEmite ? u"4"_s : u"3"_s);
}

QString DigitoFinal(TVizeBancoClass& banco) {
    return banco.Modulo().ModuloFinal == 1 ? u"P"_s : QString::number(banco.Modulo().DigitoFinal);
}

// The code tables are data in the folder's "textos.tsv".
QString DescricaoOcorrencia(int codigo) {
    return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(u"c6", u"kDescricoesC6"), codigo));
}

QString MotivoDoGrupo(TVizeTipoOcorrencia tipo, int codigo) {
    return TextosDados::Motivos(u"c6", u"Motivos").Texto(tipo, codigo);
}

QString MotivoComum(int codigo) {
    return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(u"c6", u"Comuns"), codigo));
}

} // namespace qelt::collection::PlataformaC6
