// Caixa Econômica Federal: identity, modality, nosso número and beneficiary check digits,
// bar code free field and the printed fields.
#include "collection/banks/caixa/BancoCaixa.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Named apart so that unity builds keep one registration per bank.
namespace registro_caixa {
QELT_REGISTRAR_BANCO(TVizeCaixaEconomica, cobCaixaEconomica);
} // namespace registro_caixa

TVizeCaixaBase::TVizeCaixaBase(TVizeBanco* AOwner, QStringView pasta, const QString& ouvidoria)
    : TVizeBancoClass(AOwner, pasta) {
    // The guidance is one list entry of three lines parted by CR LF, the last of them given by the
    // derived class.
    fpOrientacoesBanco.append(
        u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"_s +
        u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"_s + ouvidoria);
}

bool TVizeCaixaBase::EhLayout240() const {
    return VIZeBoleto().LayoutRemessa == c240;
}

QString TVizeCaixaBase::CodigoDaTabela(QStringView tabela, const QString& codigo, QStringView padrao) const {
    // Only a null pointer brings the default; a row whose text is empty counts as found and gives
    // an empty string.
    const char* texto = TextosDados::TextoDoCodigo(fpPasta, tabela, codigo);
    return texto ? QString::fromUtf8(texto) : padrao.toString();
}

// A discount without a date of this century goes as "777777".
TRegistroCNAB TVizeCaixaBase::Detalhe400(TVizeTitulo& t, const QStringList& ARemessa) {
    const TVizeSacado& s = t.Sacado;
    const QString dataDesconto = Comum::DataDescontoOuSetes(t);
    TRegistroCNAB d(RegistroDaPasta(u"Detalhe400"), Fontes(&t));
    // Whoever is not pFisica goes as "02", pOutras included. The fine is written as an amount: 2
    // percent on 150.00 gives 3.00. The sequence is the number of lines already in ARemessa plus
    // one, so each record must be appended before the next one is built.
    d.Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica ? u"01"_s : u"02"_s)
        .Campo(u"sacado.endereco",
               s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() + u' ' + s.Complemento.trimmed())
        .Campo(u"sacado.cidade", s.Cidade.trimmed())
        .Valor(u"multa.valor", t.PercentualMulta * t.ValorDocumento() / 100.0)
        .Campo(u"registro.sequencia", ARemessa.size() + 1);
    // Handed back as a record, not as text, so that the caller can still add the fields of its own
    // layout.
    return d;
}

// For "123" the sum is 3*9 + 2*8 + 1*7 = 50, and 50 mod 11 gives digit 6. This equals the usual
// weights 2 to 9 with 11 minus the remainder: 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6. The
// calculator is the caller's and keeps the settings and result of this run, so take the returned
// digit before using it again.
QString TVizeCaixaBase::DigitoModulo11Caixa(TVizeCalcDigito& AModulo, const QString& ADigitos) {
    AModulo.CalculoPadrao();
    AModulo.MultiplicadorInicial = 9;
    AModulo.MultiplicadorFinal = 2;
    AModulo.Documento = ADigitos;
    AModulo.Calcular();
    return AModulo.ModuloFinal == 10 ? u"0"_s : QString::number(AModulo.ModuloFinal);
}

TVizeCaixaEconomica::TVizeCaixaEconomica(TVizeBanco* AOwner)
    : TVizeCaixaBase(AOwner, u"caixa", u"Ouvidoria: 0800 725 7474 - www.caixa.gov.br"_s) {}

// The acceptance goes out with the A/N code here too, so both methods give the same answer.
QString TVizeCaixaEconomica::CodigoAceiteSN(TVizeTitulo* ATitulo) {
    return CodigoAceiteAN(ATitulo);
}

// Decides two things that must stay in step: the width of the beneficiary code, and whether its
// check digit enters the bar code.
bool TVizeCaixaEconomica::CodigoSeteDigitos() const {
    return fpLayoutVersaoArquivo == 7 || (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67);
}

// The first digit follows the carteira (1 for RG, 2 for SR) and the second who sends the slip (4
// for the beneficiary, 1 otherwise). The comparison is exact, so "rg" or an empty carteira throws,
// and with it whatever builds the full nosso número.
QString TVizeCaixaEconomica::DefineModalidade(TVizeTitulo* ATitulo) {
    const bool cedenteEmite = ATitulo->CarteiraEnvio == tceCedente;
    if (ATitulo->Carteira() == u"RG") return cedenteEmite ? u"14"_s : u"11"_s;
    if (ATitulo->Carteira() == u"SR") return cedenteEmite ? u"24"_s : u"21"_s;
    throw qelt::Exception(u"Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""_s);
}

// The way back from DefineModalidade, losing who sends the slip. Zero throws as well, so a caller
// that may read an empty modality must test it first.
QString TVizeCaixaEconomica::ModalidadeToCarteira(int AModalidade) {
    if (AModalidade == 11 || AModalidade == 14) return u"RG"_s;
    if (AModalidade == 21 || AModalidade == 24) return u"SR"_s;
    throw qelt::Exception(u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""_s);
}

QString TVizeCaixaEconomica::MontarNossoNumeroCompleto(TVizeTitulo* ATitulo) {
    // Number "123" under modality 14 gives "14000000000000123"; an empty number gives the modality
    // and fifteen zeros.
    return DefineModalidade(ATitulo) + PadLeft(OnlyNumber(ATitulo->NossoNumero()), 15, u'0');
}

QString TVizeCaixaEconomica::FormatarCodigoBeneficiario(const TVizeCedente& ACedente) {
    return PadLeft(ACedente.CodigoCedente, CodigoSeteDigitos() ? 7 : 6, u'0');
}

QString TVizeCaixaEconomica::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    // The modality is part of the digits summed, so changing the carteira or CarteiraEnvio can
    // change the check digit.
    return DigitoModulo11Caixa(fpModulo, MontarNossoNumeroCompleto(ATitulo));
}

QString TVizeCaixaEconomica::CalcularDVCedente(TVizeTitulo*) {
    // The zeros padded on the left add nothing to the sum, so widths 6 and 7 give the same digit
    // for the same code. The title is not used.
    return DigitoModulo11Caixa(fpModulo, FormatarCodigoBeneficiario(Cedente()));
}

QString TVizeCaixaEconomica::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const QString n = MontarNossoNumeroCompleto(ATitulo);
    // Both forms take seven positions: the 7-digit code alone, or the 6-digit code followed by its
    // check digit.
    const QString beneficiario = CodigoSeteDigitos()
                                     ? FormatarCodigoBeneficiario(Cedente())
                                     : FormatarCodigoBeneficiario(Cedente()) + CalcularDVCedente(ATitulo);
    // The modality digits are set between the pieces of the number: "14" + "123456789012345"
    // becomes 123, 1, 456, 4, 789012345. That makes 7 + 17 = 24 positions, and the digit over all
    // of them completes the 25 of the free field.
    const QString campo = beneficiario + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    return campo + DigitoModulo11Caixa(fpModulo, campo);
}

QString TVizeCaixaEconomica::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return MontarNossoNumeroCompleto(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeCaixaEconomica::MontarCampoCodigoCedente(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The code is printed without padding, while its digit comes from the padded form; leading
    // zeros do not alter it.
    return c.Agencia().right(4) + u'/' + c.CodigoCedente + u'-' + CalcularDVCedente(ATitulo);
}

QString TVizeCaixaEconomica::CodigoLiquidacao_Descricao(int CodLiquidacao) {
    return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(fpPasta, u"Canais"), CodLiquidacao));
}

// The folder's "Comandos" are the codes read less those only read.
QString TVizeCaixaEconomica::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDaLinha(fpPasta, u"Comandos", TipoOcorrencia, u"01");
}

} // namespace qelt::collection
