/*
 * Turns codes of the fiscal document into the Portuguese captions printed for people. Constant
 * tables pair a caption with an enum value or an integer, and small free functions look the value
 * up through TabelaEnumToStr. Vehicle codes kept as integers or as text pass through CodigoToDesc,
 * which supplies a "not defined" text when the lookup comes back empty; the text ones are first
 * parsed by TextoParaCodigo. Payment and freight captions also depend on a second argument, a free
 * text or the layout version. The functions here change no shared state, so they can be called in
 * any order.
 */
#include "fiscal/core/tabelas/TabelaPares.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

// Captions of the printed NF-e and NFC-e.
namespace qelt::fiscal::nfe {

namespace {

// A row holds the caption first and the value second. With int as T the same lookup serves codes
// that have no enum.
template <typename T> using P = TParCodigo<T>;

const P<TpcnIndicadorProcesso> kIndProcDesc[] = {{"SEFAZ", ipSEFAZ},
                                                 {"JUSTIÇA FEDERAL", ipJusticaFederal},
                                                 {"JUSTIÇA ESTADUAL", ipJusticaEstadual},
                                                 {"SECEX / RFB", ipSecexRFB},
                                                 {"CONFAZ", ipCONFAZ},
                                                 {"OUTROS", ipOutros}};

// The fpOutro caption is a last resort: TPagToDesc prefers the free text given with the payment
// and comes here when that text is empty. Two rows are PIX, so their captions must stay distinct
// for a reader to tell the dynamic value from the static one.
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

// TBandToDesc reads this table from value to caption, so rewording a brand changes the print but
// not which row is found.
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

// The leading digit is part of the stored text and nothing adds it at lookup, so a new row must
// carry its own.
const P<TpcnCondicaoVeiculo> kCondVeicDesc[] = {
    {"1-ACABADO", cvAcabado}, {"2-INACABADO", cvInacabado}, {"3-SEMI-ACABADO", cvSemiAcabado}};

// Rows need not follow the printed digit: toOutros prints 0 and stands last, since a row names its
// value instead of relying on its position.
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
// Holds just the two values whose wording changes in 4.00. The absence of the others is what sends
// ModFreteToDesc on to kModFreteDesc, so mfContaTerceiros prints "2 - TERCEIROS" under every
// version.
const P<TpcnModalidadeFrete> kModFreteDesc400[] = {{"0 - REMETENTE", mfContaEmitente},
                                                   {"1 - DESTINATARIO", mfContaDestinatario}};

// Vehicle captions keyed by the integer code the document holds.
const P<int> kTpRestDesc[] = {{"0-NÃO HÁ", 0},
                              {"1-ALIENAÇÃO FIDUCIÁRIA", 1},
                              {"2-RESERVA DE DOMICÍLIO", 2},
                              {"3-RESERVA DE DOMÍNIO", 3},
                              {"4-PENHOR DE VEÍCULOS", 4},
                              {"9-OUTRAS", 9}};

// The key is a plain number while the caption shows two digits: 1 prints as "01-PASSAGEIRO". There
// is no row for 0, so 0 ends in the fallback of CodigoToDesc.
const P<int> kEspVeicDesc[] = {{"01-PASSAGEIRO", 1}, {"02-CARGA", 2},    {"03-MISTO", 3},  {"04-CORRIDA", 4},
                               {"05-TRAÇÃO", 5},     {"06-ESPECIAL", 6}, {"07-COLEÇÃO", 7}};

// The number inside the caption and the key beside it are kept equal by hand. A mismatch still
// compiles and would print the wrong vehicle type.
const P<int> kTpVeicDesc[] = {{"01-BICICLETA", 1},
                              {"02-CICLOMOTOR", 2},
                              {"03-MOTONETA", 3},
                              {"04-MOTOCICLETA", 4},
                              {"05-TRICICLO", 5},
                              {"06-AUTOMÓVEL", 6},
                              {"07-MICROONIBUS", 7},
                              {"08-ONIBUS", 8},
                              {"09-BONDE", 9},
                              {"10-REBOQUE", 10},
                              {"11-SEMI-REBOQUE", 11},
                              {"12-CHARRETE", 12},
                              {"13-CAMIONETA", 13},
                              {"14-CAMINHÃO", 14},
                              {"15-CARROÇA", 15},
                              {"16-CARRO DE MÃO", 16},
                              {"17-CAMINHÃO TRATOR", 17},
                              {"18-TRATOR DE RODAS", 18},
                              {"19-TRATOR DE ESTEIRAS", 19},
                              {"20-TRATOR MISTO", 20},
                              {"21-QUADRICICLO", 21},
                              {"22-CHASSI/PLATAFORMA", 22},
                              {"23-CAMINHONETE", 23},
                              {"24-SIDE-CAR", 24},
                              {"25-UTILITÁRIO", 25},
                              {"26-MOTOR-CASA", 26}};

// Reached from text, so "4" and "04" both parse to 4 and print "04-BRANCA". No row may use the key
// 0: TextoParaCodigo gives 0 for text it cannot read, and such text would then receive a real
// caption.
const P<int> kCorDENATRANDesc[] = {
    {"01-AMARELO", 1}, {"02-AZUL", 2},    {"03-BEGE", 3},      {"04-BRANCA", 4},
    {"05-CINZA", 5},   {"06-DOURADA", 6}, {"07-GRENÁ", 7},     {"08-LARANJA", 8},
    {"09-MARROM", 9},  {"10-PRATA", 10},  {"11-PRETA", 11},    {"12-ROSA", 12},
    {"13-ROXA", 13},   {"14-VERDE", 14},  {"15-VERMELHA", 15}, {"16-FANTASIA", 16}};

// The key 0 must stay free here too, for the same reason as in the colour table.
const P<int> kTpCombDesc[] = {{"01-ÁLCOOL", 1},
                              {"02-GASOLINA", 2},
                              {"03-DIESEL", 3},
                              {"04-GASOGÊNIO", 4},
                              {"05-GÁS METANO", 5},
                              {"06-ELETRICO/F INTERNA", 6},
                              {"07-ELETRICO/F EXTERNA", 7},
                              {"08-GASOLINA/GNC", 8},
                              {"09-ÁLCOOL/GNC", 9},
                              {"10-DIESEL / GNC", 10},
                              {"11-VIDE CAMPO OBSERVAÇÃO", 11},
                              {"12-ÁLCOOL/GNV", 12},
                              {"13-GASOLINA/GNV", 13},
                              {"14-DIESEL/GNV", 14},
                              {"15-GÁS NATURAL VEICULAR", 15},
                              {"16-ÁLCOOL/GASOLINA", 16},
                              {"17-GASOLINA/ÁLCOOL/GNV", 17},
                              {"18-GASOLINA/ELÉTRICO", 18}};

// The two forms follow Portuguese gender: masculine for restriction, vehicle type and fuel,
// feminine for species, colour and VIN. The literals hold accented letters, so they are decoded
// with fromUtf8; reading them as Latin-1 would split the "Ã" into two characters.
const char* const kNaoDefinido = "NÃO DEFINIDO";
const char* const kNaoDefinida = "NÃO DEFINIDA";

// The caption of a code, or the given prefix followed by the "not defined" text.
template <std::size_t N>
QString CodigoToDesc(int codigo, const P<int> (&tabela)[N], const QString& prefixo, const char* naoDefinido) {
    // The table arrives as a reference to an array, which lets N be deduced and keeps the size
    // known to the lookup. A plain pointer would not match this parameter.
    const QString texto = TabelaEnumToStr(codigo, tabela);
    // An empty caption counts as a missing one, so a row with an empty text would print as
    // undefined. Prefix and text are joined without a separator: 5 has no row in kTpRestDesc and
    // gives "5NÃO DEFINIDO".
    return texto.isEmpty() ? prefixo + QString::fromUtf8(naoDefinido) : texto;
}

// Codes the document keeps as text: anything but a decimal integer counts as 0.
int TextoParaCodigo(const QString& s) {
    bool ok = false;
    // The base is fixed at 10, so a leading zero does not mean octal and "08" gives 8. A number
    // too large for int fails like letters do and ends as 0.
    const int codigo = s.toInt(&ok, 10);
    return ok ? codigo : 0;
}

} // namespace

// No "not defined" text is added here or in the other lookups by enum; a value without a row gets
// whatever TabelaEnumToStr yields for it.
QString IndProcToDesc(TpcnIndicadorProcesso t) {
    return TabelaEnumToStr(t, kIndProcDesc);
}

// xPag matters for fpOutro alone; with any other payment it is ignored, even when filled. With
// fpOutro, "Permuta" prints as "Permuta", and an empty xPag prints "Outro".
QString TPagToDesc(TpcnFormaPagamento t, const QString& xPag) {
    if (t == fpOutro && !xPag.isEmpty()) return xPag;
    return TabelaEnumToStr(t, kTPagDesc);
}

QString TBandToDesc(TpcnBandeiraCartao t) {
    return TabelaEnumToStr(t, kTBandDesc);
}

// Zero is a real answer here, "0-NÃO HÁ", whereas the other integer tables have no row for it.
QString TpRestToDesc(int tpRest) {
    return CodigoToDesc(tpRest, kTpRestDesc, QString::number(tpRest), kNaoDefinido);
}

QString EspVeicToDesc(int espVeic) {
    return CodigoToDesc(espVeic, kEspVeicDesc, QString::number(espVeic), kNaoDefinida);
}

// A code past the end of the table keeps its number in the print: 27 gives "27NÃO DEFINIDO".
QString TpVeicToDesc(int tpVeic) {
    return CodigoToDesc(tpVeic, kTpVeicDesc, QString::number(tpVeic), kNaoDefinido);
}

// The prefix is the original text and not the parsed number, so the print shows what the document
// held: "99" gives "99NÃO DEFINIDA" and "AB" gives "ABNÃO DEFINIDA", with no trace of the 0 used
// for the lookup.
QString CCorDENATRANToDesc(const QString& cCorDENATRAN) {
    return CodigoToDesc(TextoParaCodigo(cCorDENATRAN), kCorDENATRANDesc, cCorDENATRAN, kNaoDefinida);
}

// An empty tpComb parses to 0, finds no row and adds no prefix, which leaves just "NÃO DEFINIDO".
QString TpCombToDesc(const QString& tpComb) {
    return CodigoToDesc(TextoParaCodigo(tpComb), kTpCombDesc, tpComb, kNaoDefinido);
}

// The comparison is exact and case-sensitive, so "r" or an empty text falls through to the last
// line. Unlike the coded captions, the fallback does not repeat the input.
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
    // The test is for equality with ve400, so any other version, later ones included, takes the
    // older captions.
    if (versao == ve400) {
        const QString texto = TabelaEnumToStr(t, kModFreteDesc400);
        // An empty result is no error at this point; it means that 4.00 did not reword this value.
        // With ve400, mfContaEmitente returns "0 - REMETENTE" here, while mfSemFrete goes on to
        // the shared table.
        if (!texto.isEmpty()) return texto;
    }
    // Serves the other versions in full and, for 4.00, the values without a row of their own.
    return TabelaEnumToStr(t, kModFreteDesc);
}

} // namespace qelt::fiscal::nfe
