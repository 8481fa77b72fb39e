#include "fiscal/core/tabelas/TabelaPares.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

// Captions of the printed NF-e and NFC-e.
namespace qelt::fiscal::nfe {

namespace {

template <typename T> using P = TParCodigo<T>;

const P<TpcnIndicadorProcesso> kIndProcDesc[] = {{"SEFAZ", ipSEFAZ},
                                                 {"JUSTIÇA FEDERAL", ipJusticaFederal},
                                                 {"JUSTIÇA ESTADUAL", ipJusticaEstadual},
                                                 {"SECEX / RFB", ipSecexRFB},
                                                 {"CONFAZ", ipCONFAZ},
                                                 {"OUTROS", ipOutros}};

const P<TpcnFormaPagamento> kTPagDesc[] = {{"Dinheiro", fpDinheiro},
                                           {"Cheque", fpCheque},
                                           {"Cartão de Crédito", fpCartaoCredito},
                                           {"Cartão de Débito", fpCartaoDebito},
                                           {"Cartão da Loja (Private Label)", fpCreditoLoja},
                                           {"Vale Alimentação", fpValeAlimentacao},
                                           {"Vale Refeição", fpValeRefeicao},
                                           {"Vale Presente", fpValePresente},
                                           {"Vale Combustível", fpValeCombustivel},
                                           {"Duplicata Mercantil", fpDuplicataMercantil},
                                           {"Boleto Bancário", fpBoletoBancario},
                                           {"Deposito Bancário", fpDepositoBancario},
                                           {"PIX - Dinâmico", fpPagamentoInstantaneo},
                                           {"Transferência Bancária", fpTransfBancario},
                                           {"Programa Fidelidade", fpProgramaFidelidade},
                                           {"Sem Pagamento", fpSemPagamento},
                                           {"Regime Especial NFF", fpRegimeEspecial},
                                           {"Outro", fpOutro},
                                           {"PIX - Estático", fpPagamentoInstantaneoEstatico},
                                           {"Crédito em Loja", fpCreditoEmLojaPorDevolucao},
                                           {"Falha de hardware do sistema emissor", fpFalhaHardware}};

const P<TpcnBandeiraCartao> kTBandDesc[] = {{"Visa", bcVisa},
                                            {"MasterCard", bcMasterCard},
                                            {"AmericanExpress", bcAmericanExpress},
                                            {"Sorocred", bcSorocred},
                                            {"Diners Club", bcDinersClub},
                                            {"Elo", bcElo},
                                            {"Hipercard", bcHipercard},
                                            {"Aura", bcAura},
                                            {"Cabal", bcCabal},
                                            {"Alelo", bcAlelo},
                                            {"BanesCard", bcBanesCard},
                                            {"CalCard", bcCalCard},
                                            {"Credz", bcCredz},
                                            {"Discover", bcDiscover},
                                            {"GoodCard", bcGoodCard},
                                            {"GreenCard", bcGreenCard},
                                            {"Hiper", bcHiper},
                                            {"JcB", bcJcB},
                                            {"Mais", bcMais},
                                            {"MaxVan", bcMaxVan},
                                            {"Policard", bcPolicard},
                                            {"RedeCompras", bcRedeCompras},
                                            {"Sodexo", bcSodexo},
                                            {"ValeCard", bcValeCard},
                                            {"Verocheque", bcVerocheque},
                                            {"VR", bcVR},
                                            {"Ticket", bcTicket},
                                            {"Outros", bcOutros}};

const P<TpcnCondicaoVeiculo> kCondVeicDesc[] = {
    {"1-ACABADO", cvAcabado}, {"2-INACABADO", cvInacabado}, {"3-SEMI-ACABADO", cvSemiAcabado}};

const P<TpcnTipoOperacao> kTpOpVeicDesc[] = {{"1-VENDA CONCESSIONÁRIA", toVendaConcessionaria},
                                             {"2-FAT. DIRETO CONS. FINAL", toFaturamentoDireto},
                                             {"3-VENDA DIRETA", toVendaDireta},
                                             {"0-OUTROS", toOutros}};

const P<TpcnTipoArma> kTpArmaDesc[] = {{"0-USO PERMITIDO", taUsoPermitido},
                                       {"1-USO RESTRITO", taUsoRestrito}};

// Layouts up to 3.10 name the first two by who pays; 4.00 by who hires the freight.
const P<TpcnModalidadeFrete> kModFreteDesc[] = {
    {"0 - EMITENTE", mfContaEmitente},        {"1 - DEST/REM", mfContaDestinatario},
    {"2 - TERCEIROS", mfContaTerceiros},      {"3 - PROP/REMT", mfProprioRemetente},
    {"4 - PROP/DEST", mfProprioDestinatario}, {"9 - SEM FRETE", mfSemFrete}};
const P<TpcnModalidadeFrete> kModFreteDesc400[] = {{"0 - REMETENTE", mfContaEmitente},
                                                   {"1 - DESTINATARIO", mfContaDestinatario}};

// Vehicle captions keyed by the integer code the document holds.
struct TCodigoDesc {
    int codigo;
    const char* texto;
};

const TCodigoDesc kTpRestDesc[] = {{0, "0-NÃO HÁ"},
                                   {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
                                   {2, "2-RESERVA DE DOMICÍLIO"},
                                   {3, "3-RESERVA DE DOMÍNIO"},
                                   {4, "4-PENHOR DE VEÍCULOS"},
                                   {9, "9-OUTRAS"}};

const TCodigoDesc kEspVeicDesc[] = {{1, "01-PASSAGEIRO"}, {2, "02-CARGA"},  {3, "03-MISTO"},
                                    {4, "04-CORRIDA"},    {5, "05-TRAÇÃO"}, {6, "06-ESPECIAL"},
                                    {7, "07-COLEÇÃO"}};

const TCodigoDesc kTpVeicDesc[] = {{1, "01-BICICLETA"},
                                   {2, "02-CICLOMOTOR"},
                                   {3, "03-MOTONETA"},
                                   {4, "04-MOTOCICLETA"},
                                   {5, "05-TRICICLO"},
                                   {6, "06-AUTOMÓVEL"},
                                   {7, "07-MICROONIBUS"},
                                   {8, "08-ONIBUS"},
                                   {9, "09-BONDE"},
                                   {10, "10-REBOQUE"},
                                   {11, "11-SEMI-REBOQUE"},
                                   {12, "12-CHARRETE"},
                                   {13, "13-CAMIONETA"},
                                   {14, "14-CAMINHÃO"},
                                   {15, "15-CARROÇA"},
                                   {16, "16-CARRO DE MÃO"},
                                   {17, "17-CAMINHÃO TRATOR"},
                                   {18, "18-TRATOR DE RODAS"},
                                   {19, "19-TRATOR DE ESTEIRAS"},
                                   {20, "20-TRATOR MISTO"},
                                   {21, "21-QUADRICICLO"},
                                   {22, "22-CHASSI/PLATAFORMA"},
                                   {23, "23-CAMINHONETE"},
                                   {24, "24-SIDE-CAR"},
                                   {25, "25-UTILITÁRIO"},
                                   {26, "26-MOTOR-CASA"}};

const TCodigoDesc kCorDENATRANDesc[] = {
    {1, "01-AMARELO"}, {2, "02-AZUL"},    {3, "03-BEGE"},      {4, "04-BRANCA"},
    {5, "05-CINZA"},   {6, "06-DOURADA"}, {7, "07-GRENÁ"},     {8, "08-LARANJA"},
    {9, "09-MARROM"},  {10, "10-PRATA"},  {11, "11-PRETA"},    {12, "12-ROSA"},
    {13, "13-ROXA"},   {14, "14-VERDE"},  {15, "15-VERMELHA"}, {16, "16-FANTASIA"}};

const TCodigoDesc kTpCombDesc[] = {{1, "01-ÁLCOOL"},
                                   {2, "02-GASOLINA"},
                                   {3, "03-DIESEL"},
                                   {4, "04-GASOGÊNIO"},
                                   {5, "05-GÁS METANO"},
                                   {6, "06-ELETRICO/F INTERNA"},
                                   {7, "07-ELETRICO/F EXTERNA"},
                                   {8, "08-GASOLINA/GNC"},
                                   {9, "09-ÁLCOOL/GNC"},
                                   {10, "10-DIESEL / GNC"},
                                   {11, "11-VIDE CAMPO OBSERVAÇÃO"},
                                   {12, "12-ÁLCOOL/GNV"},
                                   {13, "13-GASOLINA/GNV"},
                                   {14, "14-DIESEL/GNV"},
                                   {15, "15-GÁS NATURAL VEICULAR"},
                                   {16, "16-ÁLCOOL/GASOLINA"},
                                   {17, "17-GASOLINA/ÁLCOOL/GNV"},
                                   {18, "18-GASOLINA/ELÉTRICO"}};

const char* const kNaoDefinido = "NÃO DEFINIDO";
const char* const kNaoDefinida = "NÃO DEFINIDA";

// The caption of a code, or the given prefix followed by the "not defined" text.
template <std::size_t N>
QString CodigoToDesc(int codigo, const TCodigoDesc (&tabela)[N], const QString& prefixo,
                     const char* naoDefinido) {
    for (const auto& linha : tabela) {
        if (linha.codigo == codigo) return QString::fromUtf8(linha.texto);
    }
    return prefixo + QString::fromUtf8(naoDefinido);
}

// Codes the document keeps as text: anything but a decimal integer counts as 0.
int TextoParaCodigo(const QString& s) {
    bool ok = false;
    const int codigo = s.toInt(&ok, 10);
    return ok ? codigo : 0;
}

} // namespace

QString IndProcToDesc(TpcnIndicadorProcesso t) {
    return TabelaEnumToStr(t, kIndProcDesc);
}

QString TPagToDesc(TpcnFormaPagamento t, const QString& xPag) {
    if (t == fpOutro && !xPag.isEmpty()) return xPag;
    return TabelaEnumToStr(t, kTPagDesc);
}

QString TBandToDesc(TpcnBandeiraCartao t) {
    return TabelaEnumToStr(t, kTBandDesc);
}

QString TpRestToDesc(int tpRest) {
    return CodigoToDesc(tpRest, kTpRestDesc, QString::number(tpRest), kNaoDefinido);
}

QString EspVeicToDesc(int espVeic) {
    return CodigoToDesc(espVeic, kEspVeicDesc, QString::number(espVeic), kNaoDefinida);
}

QString TpVeicToDesc(int tpVeic) {
    return CodigoToDesc(tpVeic, kTpVeicDesc, QString::number(tpVeic), kNaoDefinido);
}

QString CCorDENATRANToDesc(const QString& cCorDENATRAN) {
    return CodigoToDesc(TextoParaCodigo(cCorDENATRAN), kCorDENATRANDesc, cCorDENATRAN, kNaoDefinida);
}

QString TpCombToDesc(const QString& tpComb) {
    return CodigoToDesc(TextoParaCodigo(tpComb), kTpCombDesc, tpComb, kNaoDefinido);
}

QString VINToDesc(const QString& VIN) {
    if (VIN == QLatin1String("R")) return QStringLiteral("R-REMARCADO");
    if (VIN == QLatin1String("N")) return QStringLiteral("N-NORMAL");
    return QString::fromUtf8(kNaoDefinida);
}

QString CondVeicToDesc(TpcnCondicaoVeiculo t) {
    return TabelaEnumToStr(t, kCondVeicDesc);
}
QString TpOpVeicToDesc(TpcnTipoOperacao t) {
    return TabelaEnumToStr(t, kTpOpVeicDesc);
}
QString TpArmaToDesc(TpcnTipoArma t) {
    return TabelaEnumToStr(t, kTpArmaDesc);
}

QString ModFreteToDesc(TpcnModalidadeFrete t, TpcnVersaoDF versao) {
    if (versao == ve400) {
        const QString texto = TabelaEnumToStr(t, kModFreteDesc400);
        if (!texto.isEmpty()) return texto;
    }
    return TabelaEnumToStr(t, kModFreteDesc);
}

} // namespace qelt::fiscal::nfe
