// Banestes: check digits, ASBACE key, bar code, printed fields and code tables.
#include "collection/banks/banestes/BancoBanestes.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBanestes, cobBanestes);

namespace {

const TTabelaOcorrencias& OcorrenciasBanestes() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoTransferenciaCarteiraEntrada, 4},
        {toRetornoTransferenciaCarteiraBaixa, 5},
        {toRetornoLiquidado, 6},
        {toRetornoRecebimentoInstrucaoConcederDesconto, 7},
        {toRetornoRecebimentoInstrucaoCancelarDesconto, 8},
        {toRetornoBaixado, 9},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoSegundaViaInstrumentoProtesto, 21},
        {toRetornoSegundaViaInstrumentoProtestoCartorio, 22},
        {toRetornoEncaminhadoACartorio, 23},
        {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 24},
        {toRetornoBaixaPorProtesto, 25},
        {toRetornoInstrucaoRejeitada, 26},
        {toRetornoDadosAlterados, 27},
        {toRetornoDebitoTarifas, 28},
        {toRetornoOcorrenciasDoSacado, 29},
        {toRetornoAlteracaoDadosRejeitados, 30},
        {toRetornoAcertoDadosRateioCredito, 33},
        {toRetornoCancelamentoDadosRateio, 34},
        {toRetornoDesagendamentoDebitoAutomatico, 35},
        {toRetornoAlteracaoSeuNumero, 40},
        {toRetornoRecebimentoInstrucaoAlterarDados, 42},
        {toRetornoAlterarSacadorAvalista, 43},
        {toRetornoTituloDDAReconhecidoPagador, 51},
        {toRetornoTituloDDANaoReconhecidoPagador, 52},
        {toRetornoTituloDDARecusadoCIP, 53},
        {toRetornoProtestado, 98},
        {toRetornoRemessaRejeitada, 99},
    };
    static const TTabelaOcorrencias tabela({linhas}, {linhas},
                                           TextosDados::Textos(u"febraban", u"BaneseOcorrencias"), 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

struct TComandoBanestes {
    TVizeTipoOcorrencia tipo;
    const char16_t* cnab240;
    const char16_t* cnab400;
};

const TComandoBanestes kComandosBanestes[] = {
    {toRemessaBaixar, u"02", u"02"},
    {toRemessaConcederAbatimento, u"04", u"04"},
    {toRemessaCancelarAbatimento, u"05", u"05"},
    {toRemessaAlterarVencimento, u"06", u"06"},
    {toRemessaConcederDesconto, u"07", u"12"},
    {toRemessaCancelarDesconto, u"08", u"13"},
    {toRemessaProtestar, u"09", u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10", u"20"},
    {toRemessaCancelarInstrucaoProtesto, u"11", u"18"},
    {toRemessaAlterarSeuNumero, u"01", u"08"},
    {toRemessaAlterarUsoEmpresa, u"01", u"07"},
    {toRemessaNaoProtestar, u"01", u"10"},
    {toRemessaNaoCobrarJurosMora, u"13", u"11"},
    {toRemessaAlterarOutrosDados, u"31", u"01"},
    {toRemessaAlterarJurosMora, u"12", u"17"},
    {toRemessaAlterarMulta, u"14", u"15"},
    {toRemessaDispensarMulta, u"15", u"16"},
    {toRemessaAlterarDesconto, u"16", u"14"},
    {toRemessaAlterarValorAbatimento, u"18", u"19"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"21", u"01"},
    {toRemessaAlterarDadosPagador, u"23", u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24", u"24"},
    {toRemessaRecusaAlegacaoPagador, u"30", u"01"},
    {toRemessaAlterarDadosRateioCredito, u"33", u"01"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34", u"01"},
    {toRemessaPedidoDesagendamentoDebietoAutom, u"35", u"01"},
};

const char16_t* const kEspeciesBanestes240[] = {u"CH",  u"DM",  u"DMI", u"DS", u"DSI", u"DR", u"LC", u"NCC",
                                                u"NCE", u"NCI", u"NCR", u"NP", u"NPR", u"TM", u"TS", u"NS",
                                                u"RC",  u"FAT", u"ND",  u"AP", u"ME",  u"PC", u"NF", u"DD"};

} // namespace

TVizeBancoBanestes::TVizeBancoBanestes(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 3;
    fpNome = u"Banestes"_s;
    fpNumero = 21;
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 40;
    fpCodigosMoraAceitos = u"01239"_s;
}

int TVizeBancoBanestes::DigitoBanestes(const QString& Texto) {
    int soma = 0, peso = 2;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        soma += InteiroEstrito(Texto.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

QString TVizeBancoBanestes::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero();
    const int d1 = DigitoBanestes(nosso);
    const int d2 = DigitoBanestes(nosso + QString::number(d1));
    return QString::number(d1) + QString::number(d2);
}

QString TVizeBancoBanestes::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBanestes::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

QString TVizeBancoBanestes::DigitosChaveBanestes(const QString& Chave) {
    int soma = 0;
    for (qsizetype i = Chave.size() - 1, n = 0; i >= 0; --i, ++n) {
        int produto = InteiroEstrito(Chave.at(i)) * (n % 2 == 0 ? 2 : 1);
        if (produto >= 10) produto -= 9;
        soma += produto;
    }
    int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;
    // Raising D1 changes the remainder by 2 each time, so a remainder of 1 recurs at most
    // once before another comes up; the bound only guards the loop.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString texto = Chave + QString::number(d1);
        int soma11 = 0, peso = 2;
        for (qsizetype i = texto.size() - 1; i >= 0; --i) {
            soma11 += InteiroEstrito(texto.at(i)) * peso;
            peso = peso == 7 ? 2 : peso + 1;
        }
        const int resto = soma11 % 11;
        if (resto != 1) return QString::number(d1) + QString::number(resto == 0 ? 0 : 11 - resto);
        d1 = (d1 + 1) % 10;
    }
    return QString::number(d1) + u'0';
}

QString TVizeBancoBanestes::CalcularCampoASBACE(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString modalidade = c.Modalidade.isEmpty() ? u"4"_s : c.Modalidade;
    const QString chave =
        ATitulo->NossoNumero().left(8) + c.Conta().trimmed().left(11) + modalidade + u"021"_s;
    return chave + DigitosChaveBanestes(chave);
}

QString TVizeBancoBanestes::ASBACE() const {
    if (fASBACE.isEmpty()) return {};
    QString texto;
    for (int i = 0; i < 24; i += 4)
        texto += fASBACE.mid(i, 4) + u' ';
    return texto + fASBACE.mid(24, 1);
}

QString TVizeBancoBanestes::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    fASBACE = CalcularCampoASBACE(ATitulo);
    const QString corpo = u"0219"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + fASBACE;
    return u"0219"_s + DigitoGeralCodigoBarras(corpo) + corpo.mid(4);
}

const TTabelaOcorrencias* TVizeBancoBanestes::TabelaOcorrencias() const {
    return &OcorrenciasBanestes();
}

QString TVizeBancoBanestes::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool cnab240 = VIZeBoleto().LayoutRemessa == c240;
    for (const auto& linha : kComandosBanestes)
        if (linha.tipo == TipoOcorrencia) return QString::fromUtf16(cnab240 ? linha.cnab240 : linha.cnab400);
    return u"01"_s;
}

QString TVizeBancoBanestes::EspecieToCodigo240(const QString& Especie) {
    for (int i = 0; i < int(std::size(kEspeciesBanestes240)); ++i)
        if (Especie.trimmed() == QStringView(kEspeciesBanestes240[i])) return CampoZ(i + 1, 2);
    return u"99"_s;
}

QString TVizeBancoBanestes::CodigoToEspecie240(int Codigo) {
    if (Codigo >= 1 && Codigo <= int(std::size(kEspeciesBanestes240)))
        return QString::fromUtf16(kEspeciesBanestes240[Codigo - 1]);
    return Codigo == 32 ? u"BDP"_s : QString();
}

QString TVizeBancoBanestes::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"banestes", u"Motivos");
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    // The file-level rejections have no fallback text.
    if (!texto.isEmpty() || TipoOcorrencia == toRetornoOutrasOcorrencias) return texto;
    return PadLeft(QString::number(CodMotivo), 2, u'0') + u" - Outros Motivos"_s;
}

} // namespace qelt::collection
