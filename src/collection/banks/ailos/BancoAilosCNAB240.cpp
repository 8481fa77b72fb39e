#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/ailos/BancoAilos.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// tbBancoPreEmite: the bank prints, the beneficiary hands out.
QString EmissaoAilos240(TVizeResponEmissao e) {
    static const char16_t* const kCodigos[] = {u"22", u"11", u"41", u"52", u"12"};
    return QString::fromUtf16(e >= tbCliEmite && e <= tbBancoPreEmite ? kCodigos[e] : u"22");
}

int CarteiraAilos240(TVizeCaracTitulo c) {
    return c == tcVinculada ? 2 : c == tcCaucionada ? 3 : c == tcDescontada ? 4 : 1;
}

} // namespace

QString TVizeBancoAilos::GerarRegistroHeader240(int NumeroRemessa) {
    // Every file counts its own segments and adds up its own total.
    ZerarContadores240();
    const TVizeCedente& c = Cedente();
    const QString digitoAgencia = PadRight(c.AgenciaDigito, 1, u'0');
    // Account (12), its digit and the agency/account digit.
    const QString conta = CampoN(OnlyNumber(c.Conta()), 12) + PadRight(c.ContaDigito, 1, u'0') +
                          PadRight(c.DigitoVerificadorAgenciaConta, 1, u' ');

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"ailos", u"HeaderArquivo240"),
                          Fontes(nullptr, NumeroRemessa));
    arquivo.Campo(u"agencia.dv", digitoAgencia)
        .Campo(u"conta", conta)
        .Campo(u"cedente.nome", TextoSemAcento(PadRight(c.Nome, 30).toUpper()));
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLote240"), Fontes(nullptr, NumeroRemessa));
    lote.Campo(u"agencia.dv", digitoAgencia).Campo(u"conta", conta);
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoAilos::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;

    const QString nosso = MontarCampoNossoNumero(ATitulo);
    const QString movimento =
        TextosDados::CodigoDoTipo(u"ailos", u"MovimentoAilos240", t.OcorrenciaOriginal.Tipo, u"01");
    // "DM" is written as its code, which the title keeps; a title written before stays a "DM".
    t.EspecieDoc = (t.EspecieDoc == u"DM" || t.EspecieDoc == u"02") ? u"02"_s : u"04"_s;

    const bool juros = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();
    const QString codigoJuros = juros && t.CodigoMoraJuros == cjValorDia     ? u"1"_s
                                : juros && t.CodigoMoraJuros == cjTaxaMensal ? u"2"_s
                                                                             : u"3"_s;
    const QString codigoProtesto = CodigoProtestoNegativacao(ATitulo);
    const bool protesto = codigoProtesto == u"1";
    const QDate prazo = protesto ? t.DataProtesto() : codigoProtesto == u"2" ? t.DataNegativacao() : QDate();
    const QString diasProtesto = prazo.isValid() && prazo > t.Vencimento()
                                     ? QString::number(protesto ? t.DiasDeProtesto() : t.DiasDeNegativacao())
                                     : u"00"_s;

    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();
    if (fpQtdRegsLote == 0) fpQtdRegsLote = 3 * qMax(0, VIZeBoleto().ListadeBoletos().IndexOf(ATitulo));

    // Each segment numbered in the lot, with the title's movement.
    const auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", movimento);
        return r;
    };
    QStringList segmentos;
    TRegistroCNAB p = segmento(u"SegmentoP");
    p.Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.carteira", CarteiraAilos240(t.CaracTitulo))
        .Campo(u"titulo.emissao_distribuicao", EmissaoAilos240(c.ResponEmissao))
        .Campo(u"titulo.especie", t.EspecieDoc)
        .Campo(u"juros.codigo", codigoJuros)
        .Campo(u"juros.data", DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s))
        .Valor(u"juros.valor", qMax(t.ValorMoraJuros, 0.0))
        .Campo(u"desconto.codigo", t.CodigoDesconto == cdSemDesconto ? u"0"_s : u"1"_s)
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"protesto.codigo", codigoProtesto)
        .Campo(u"protesto.dias", diasProtesto);
    segmentos << p.Texto();

    segmentos << segmento(u"SegmentoQ")
                     .Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
                     .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
                     .Texto();

    if (t.PercentualMulta > 0) {
        // A percentage is written as the amount it comes to.
        const bool percentual = t.CodigoMulta == cmPercentual || t.MultaValorFixo;
        segmentos << segmento(u"SegmentoR")
                         .Campo(u"multa.codigo", percentual ? u"1"_s : u"2"_s)
                         .Data(u"multa.data", t.DataMoraJuros)
                         .Valor(u"multa.valor",
                                percentual ? t.PercentualMulta / 100 * t.ValorDocumento() : t.PercentualMulta)
                         .Texto();
    }

    if (!t.Mensagem.isEmpty()) {
        QString texto;
        for (const QString& linha : t.Mensagem)
            texto += linha.trimmed() + u' ';
        texto = texto.trimmed().left(200);
        TRegistroCNAB sg = segmento(u"SegmentoS");
        for (int i = 0; i < 5; ++i)
            sg.Campo(u"mensagem.%1"_s.arg(i + 5), texto.mid(40 * i, 40));
        segmentos << sg.Texto();
    }
    return segmentos.join(u"\r\n"_s);
}

void TVizeBancoAilos::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    const QString documento = OnlyNumber(ler(u"cedente.documento"));

    ValidarDadosRetorno(QString(), QString(), documento);
    if (boleto.LeCedenteRetorno) {
        // The kind first, so that the document is checked as what it is.
        c.SetTipoInscricao(ler(u"cedente.tipo_inscricao") == u"1" ? pFisica : pJuridica);
        c.Nome = ler(u"cedente.nome").trimmed();
        c.SetCNPJCPF(documento);
        c.SetConta(OnlyNumber(ler(u"conta")));
        c.SetAgencia(OnlyNumber(ler(u"agencia")));
        c.Convenio = OnlyNumber(ler(u"cedente.convenio").trimmed());
    }
}

} // namespace qelt::collection
