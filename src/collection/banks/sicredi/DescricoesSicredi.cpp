/*
 * Describes each 400-position remittance record as a table of spans, given as first and last
 * position, format, label and, for fixed content, the literal text. Positions count from 1 with
 * both ends included, and the spans of a record follow each other without gap or overlap up to
 * 400. Each description is a function-local static, built on the first call and shared by
 * reference afterwards, so its address stays valid until the program ends. The two detail records
 * come from one helper that joins common spans with blocks passed by the caller, and the last
 * function gathers these records and the 240 ones into a single list.
 */
#include "collection/banks/sicredi/DescricoesSicredi.h"

namespace qelt::collection::DescricoesSicredi {

using F = TFormatoCampo;

namespace {

// The blocks of the detail record shared by both collection types: (first, middle, last).
std::vector<TCampoCNAB> DetalheSicredi(const char* tipo, const char* confirmacao,
                                       std::initializer_list<TCampoCNAB> bloco57a74,
                                       std::initializer_list<TCampoCNAB> bloco150a160,
                                       std::initializer_list<TCampoCNAB> bloco193a220,
                                       std::initializer_list<TCampoCNAB> bloco335a394) {
    // Assembles the record strictly from left to right: common spans alternate with the four
    // caller blocks, whose parameter names give the positions they must fill. A block that stops
    // early or runs over would leave a gap or an overlap with the common spans around it, since
    // nothing here checks the joins. The two text arguments become the fixed content of positions
    // 2 and 3, one character each.
    std::vector<TCampoCNAB> campos{{1, 1, F::K, "registro", "1"},
                                   {2, 2, F::K, "tipo de cobrança", tipo},
                                   {3, 3, F::K, "tipo de carteira", confirmacao},
                                   {4, 4, F::A, "tipo de impressão"},
                                   {5, 5, F::B},
                                   {6, 6, F::A, "pix"},
                                   {7, 16, F::B},
                                   {17, 17, F::K, "moeda", "A"},
                                   {18, 18, F::A, "tipo de desconto"},
                                   {19, 19, F::A, "tipo de juros"},
                                   {20, 47, F::B},
                                   {48, 56, F::N, "nosso número"}};
    // Must cover 57 to 74 exactly, because the common part resumes at 75.
    campos.insert(campos.end(), bloco57a74);
    // The due date here has six positions, 121 to 126, while the instruction date in the "A" block
    // has eight, 63 to 70. A value formatted for one doesn't fit the other.
    campos.insert(campos.end(), {{75, 76, F::A, "parcela"},
                                 {77, 78, F::A, "total de parcelas"},
                                 {79, 82, F::B},
                                 {83, 92, F::N, "desconto por dia de antecipação"},
                                 {93, 96, F::N, "multa"},
                                 {97, 108, F::B},
                                 {109, 110, F::A, "instrução"},
                                 {111, 120, F::A, "seu número"},
                                 {121, 126, F::A, "vencimento"},
                                 {127, 139, F::N, "valor"},
                                 {140, 148, F::B},
                                 {149, 149, F::A, "espécie"}});
    // Must cover 150 to 160. Acceptance, issue date and protest live here because the "C" record
    // has no place for two of those three.
    campos.insert(campos.end(), bloco150a160);
    campos.insert(campos.end(), {{161, 173, F::N, "juros por dia"},
                                 {174, 179, F::A, "data do desconto"},
                                 {180, 192, F::N, "desconto"}});
    // Must cover 193 to 220, which is where the "A" record holds negativação and the rebate.
    campos.insert(campos.end(), bloco193a220);
    // One 14-position field serves both document kinds, so a CPF of 11 digits leaves three
    // positions to fill.
    campos.insert(campos.end(), {{221, 234, F::N, "CNPJ/CPF do pagador"},
                                 {235, 274, F::A, "nome do pagador"},
                                 {275, 314, F::A, "endereço do pagador"},
                                 {315, 319, F::K, "código do pagador", "00000"},
                                 {320, 325, F::K, "zeros", "000000"},
                                 {326, 326, F::B},
                                 {327, 334, F::A, "CEP do pagador"}});
    // Must cover 335 to 394, right up to the sequence number that closes the record.
    campos.insert(campos.end(), bloco335a394);
    campos.push_back({395, 400, F::N, "sequência"});
    return campos;
}

} // namespace

// The sequence is a literal "000001" here and a supplied value in the other 400 records, so the
// header has to be the first line of the file. Literals are padded to the full width of their
// span: "COBRANCA" takes seven trailing spaces to fill the 15 positions from 12 to 26. Changing a
// span means changing its literal too.
const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 header"), 400,
                                      {{1, 11, F::K, "remessa", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 31, F::N, "código do beneficiário"},
                                       {32, 45, F::N, "CNPJ/CPF"},
                                       {46, 76, F::B},
                                       {77, 79, F::K, "banco", "748"},
                                       {80, 94, F::K, "nome do banco", "SICREDI        "},
                                       {95, 102, F::A, "data"},
                                       {103, 110, F::B},
                                       {111, 117, F::N, "número da remessa"},
                                       {118, 390, F::B},
                                       {391, 394, F::K, "versão", "2.00"},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Position 3 repeats the "A" of position 2. This variant has room for protest, negativação, a
// rebate and the guarantor, none of which the "C" variant can carry. Positions 197 to 205 and 220
// are fixed zeros around the rebate and payer type, so the rebate's 13 positions start at 206, not
// at 197.
const TDescricaoRegistro& DetalheA400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 detalhe A"), 400,
                                      DetalheSicredi("A", "A",
                                                     {{57, 62, F::B},
                                                      {63, 70, F::A, "data da instrução"},
                                                      {71, 71, F::A, "campo alterado"},
                                                      {72, 72, F::A, "postagem"},
                                                      {73, 73, F::B},
                                                      {74, 74, F::A, "emissão"}},
                                                     {{150, 150, F::A, "aceite"},
                                                      {151, 156, F::A, "emissão"},
                                                      {157, 158, F::A, "instrução de protesto"},
                                                      {159, 160, F::A, "dias de protesto"}},
                                                     {{193, 194, F::A, "instrução de negativação"},
                                                      {195, 196, F::A, "dias de negativação"},
                                                      {197, 205, F::K, "zeros", "000000000"},
                                                      {206, 218, F::N, "abatimento"},
                                                      {219, 219, F::A, "tipo de pagador"},
                                                      {220, 220, F::K, "zero", "0"}},
                                                     {{335, 339, F::K, "zeros", "00000"},
                                                      {340, 353, F::A, "CNPJ/CPF do avalista"},
                                                      {354, 394, F::A, "avalista"}}));
    return d;
}

// Position 3 is a single space and 58 a fixed "B". The 22 zeros from 197 to 218 cover both the
// fixed zeros and the rebate of the "A" record, so a rebate set on the title has no field here.
// Positions 335 to 361 hold the payer's city and state where "A" puts the guarantor's document and
// the start of the name.
const TDescricaoRegistro& DetalheC400() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicredi 400 detalhe C"), 400,
        DetalheSicredi("C", " ",
                       {{57, 57, F::B},
                        {58, 58, F::K, "fixo", "B"},
                        {59, 71, F::B},
                        {72, 72, F::A, "postagem"},
                        {73, 74, F::B}},
                       {{150, 150, F::B}, {151, 156, F::A, "emissão"}, {157, 160, F::B}},
                       {{193, 196, F::B},
                        {197, 218, F::K, "zeros", "0000000000000000000000"},
                        {219, 219, F::A, "tipo de pagador"},
                        {220, 220, F::B}},
                       {{335, 359, F::A, "cidade do pagador"},
                        {360, 361, F::A, "UF do pagador"},
                        {362, 366, F::K, "zeros", "00000"},
                        {367, 394, F::B}}));
    return d;
}

// Room for four messages of 80 positions each, the first at 22 and the last ending at 341. Longer
// text needs splitting before it reaches this record. The title is identified twice, by its
// nine-position bank number and by the beneficiary's own number.
const TDescricaoRegistro& Mensagem400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 mensagem"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 12, F::B},
                                       {13, 21, F::N, "nosso número"},
                                       {22, 101, F::A, "mensagem 1"},
                                       {102, 181, F::A, "mensagem 2"},
                                       {182, 261, F::A, "mensagem 3"},
                                       {262, 341, F::A, "mensagem 4"},
                                       {342, 351, F::A, "seu número"},
                                       {352, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The record mark is two characters, "5E", so the first data field starts at 3. Four pairs follow,
// each a two-position line number and 80 positions of text, 82 in all: 20, 102, 184 and 266 are
// their starts. The line numbers are supplied values, not literals, so whoever fills the record
// must number them.
const TDescricaoRegistro& Informativo400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 informativo"), 400,
                                      {{1, 2, F::K, "registro", "5E"},
                                       {3, 7, F::N, "código do beneficiário"},
                                       {8, 17, F::A, "título"},
                                       {18, 18, F::B},
                                       {19, 19, F::A, "tipo de cobrança"},
                                       {20, 21, F::A, "linha 1"},
                                       {22, 101, F::A, "texto 1"},
                                       {102, 103, F::A, "linha 2"},
                                       {104, 183, F::A, "texto 2"},
                                       {184, 185, F::A, "linha 3"},
                                       {186, 265, F::A, "texto 3"},
                                       {266, 267, F::A, "linha 4"},
                                       {268, 347, F::A, "texto 4"},
                                       {348, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The bank number takes 15 positions here, 2 to 16, against nine in the detail record. Name and
// address get 41 and 45 positions, so the same text may fit here and not in the detail, where the
// "A" variant gives the guarantor's name 41 but the payer's 40.
const TDescricaoRegistro& Avalista400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 avalista"), 400,
                                      {{1, 1, F::K, "registro", "6"},
                                       {2, 16, F::D, "nosso número"},
                                       {17, 26, F::A, "seu número"},
                                       {27, 31, F::K, "zeros", "00000"},
                                       {32, 45, F::N, "CNPJ/CPF do avalista"},
                                       {46, 86, F::A, "nome do avalista"},
                                       {87, 131, F::A, "endereço do avalista"},
                                       {132, 151, F::A, "cidade do avalista"},
                                       {152, 159, F::A, "CEP do avalista"},
                                       {160, 161, F::A, "UF do avalista"},
                                       {162, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Carries the second discount only. The third discount's date and amount are literal zeros, so a
// value for it can't be sent through this record. Both documents are numeric fields of 14
// positions, payer first and guarantor second.
const TDescricaoRegistro& Desconto400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 segundo desconto"), 400,
                                      {{1, 1, F::K, "registro", "7"},
                                       {2, 16, F::D, "nosso número"},
                                       {17, 26, F::A, "seu número"},
                                       {27, 40, F::N, "CNPJ/CPF do pagador"},
                                       {41, 54, F::N, "CNPJ/CPF do avalista"},
                                       {55, 60, F::A, "data do desconto 2"},
                                       {61, 73, F::N, "desconto 2"},
                                       {74, 79, F::K, "data do desconto 3", "000000"},
                                       {80, 92, F::K, "desconto 3", "0000000000000"},
                                       {93, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Positions 2 to 16 use F::A, whereas records "6" and "7" use F::D for the same span, so rows
// can't be copied between them unchanged. The txid has 35 positions, 41 to 75.
const TDescricaoRegistro& Pix400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 pix"), 400,
                                      {{1, 1, F::K, "registro", "8"},
                                       {2, 16, F::A, "nosso número"},
                                       {17, 17, F::B},
                                       {18, 18, F::K, "pix", "H"},
                                       {19, 30, F::B},
                                       {31, 40, F::A, "seu número"},
                                       {41, 75, F::D, "txid"},
                                       {76, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The literal "91748" fills five positions and already includes the bank code 748, which therefore
// has no span of its own. No totals are described; the beneficiary code and the sequence are the
// only supplied values.
const TDescricaoRegistro& Trailer400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicredi 400 trailer"), 400,
                                      {{1, 5, F::K, "registro", "91748"},
                                       {6, 10, F::N, "código do beneficiário"},
                                       {11, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Returns plain pointers to the static descriptions; callers must not delete them. The first call
// builds every description not yet used. The list is kept by hand, so a new record is absent from
// it until its address is added here.
QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),      &DetalheA400(),      &DetalheC400(), &Mensagem400(), &Informativo400(),
            &Avalista400(),    &Desconto400(),      &Pix400(),      &Trailer400(),  &HeaderArquivo240(),
            &HeaderLote240(),  &SegmentoP(),        &SegmentoQ(),   &SegmentoR(),   &SegmentoY04(),
            &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesSicredi
