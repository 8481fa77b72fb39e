/*
 * Builds the position tables of Banco do Brasil's CNAB 240 and CNAB 400 records and of the Sicoob
 * correspondent's CNAB 240 ones. Positions count from 1 and include both ends, so 102 to 106 is
 * five characters. The bank's 240 records hand their own entries to the FEBRABAN builders of
 * DescricoesBase, while the 400 and Sicoob records spell out the whole line without gaps. Every
 * table is a static inside its function, built on the first call and returned by reference, and
 * Todas and TodasSicoob gather the addresses of those statics into lists.
 */
#include "collection/banks/brasil/DescricoesBancoBrasil.h"
#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesBB {

using F = TFormatoCampo;

namespace {

// Positions 102-400 of both CNAB 400 details.
const std::initializer_list<TCampoCNAB> kFimDetalhe400 = {
    {102, 106, F::A, "tipo de cobrança"},
    {107, 108, F::A, "carteira"},
    {109, 110, F::A, "movimento"},
    {111, 120, F::A, "número do documento"},
    {121, 126, F::A, "vencimento"},
    {127, 139, F::N, "valor"},
    {140, 142, F::K, "banco cobrador", "001"},
    {143, 146, F::K, "agência cobradora", "0000"},
    {147, 147, F::B},
    {148, 149, F::A, "espécie"},
    {150, 150, F::A, "aceite"},
    {151, 156, F::A, "emissão"},
    {157, 160, F::A, "instruções"},
    {161, 173, F::N, "juros"},
    {174, 179, F::A, "data do desconto"},
    {180, 192, F::N, "desconto"},
    {193, 205, F::N, "IOF"},
    {206, 218, F::N, "abatimento"},
    {219, 220, F::A, "tipo de inscrição do sacado"},
    {221, 234, F::N, "CNPJ/CPF do sacado"},
    {235, 271, F::A, "nome do sacado"},
    {272, 274, F::B},
    {275, 314, F::A, "endereço"},
    {315, 326, F::A, "bairro"},
    {327, 334, F::D, "CEP"},
    {335, 349, F::A, "cidade"},
    {350, 351, F::A, "UF"},
    {352, 391, F::A, "observação"},
    {392, 393, F::A, "dias de protesto"},
    {394, 394, F::B},
    {395, 400, F::N, "sequência"},
};

} // namespace

// The bank divides positions 33 to 52 its own way: 9 digits of convênio, the fixed "0014", 2 of
// carteira, 3 of modalidade and 2 blanks add up to 20. A change to one width has to be made up in
// the next.
const TDescricaoRegistro& HeaderArquivo240() {
    // Initialised once, even with several threads calling, and alive until the program ends, so
    // callers may keep the reference.
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderArquivo,
                                            {{33, 41, F::N, "convênio"},
                                             {42, 45, F::K, "cobrança", "0014"},
                                             {46, 47, F::A, "carteira"},
                                             {48, 50, F::N, "modalidade"},
                                             {51, 52, F::B},
                                             {58, 58, F::E, "dígito da agência"},
                                             {71, 71, F::E, "dígito da conta"},
                                             {172, 191, F::B},
                                             {192, 211, F::K, "uso do banco", "00000000000000000000"},
                                             {212, 222, F::B},
                                             {223, 228, F::A, "identificação de teste"},
                                             {229, 240, F::B}}));
    return d;
}

// The same division as in the file header, moved one position to the right: the convênio starts at
// 34 instead of 33 and the two digits sit at 59 and 72 instead of 58 and 71. The last two
// positions of the block, blank there, carry the test mark here.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{34, 42, F::N, "convênio"},
                                             {43, 46, F::K, "cobrança", "0014"},
                                             {47, 48, F::A, "carteira"},
                                             {49, 51, F::N, "modalidade"},
                                             {52, 53, F::A, "teste"},
                                             {59, 59, F::E, "dígito da agência"},
                                             {72, 72, F::E, "dígito da conta"},
                                             {104, 143, F::B},
                                             {144, 183, F::B}}));
    return d;
}

// Protest is a single field of three characters, 221 to 223, so whoever fills it must supply the
// code and the days together; the Sicoob segment P keeps them apart. The collecting agency is five
// zeros and a blank, which fill its six positions exactly.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::E, "dígito da agência"},
                                                  {36, 36, F::E, "dígito da conta"},
                                                  {101, 106, F::K, "agência cobradora", "00000 "},
                                                  {221, 223, F::A, "protesto"},
                                                  {224, 224, F::K, "baixa", "0"},
                                                  {225, 227, F::A, "dias de baixa"}}));
    return d;
}

// No entries of its own: this segment is wholly what the common builder gives for "Q".
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(QStringLiteral("Banco do Brasil 240 segmento Q"), 240,
                                      DescricoesBase::SegmentoFebraban240("Q"));
    return d;
}

// The second and third discounts are represented here by their one-character codes at 18 and 42.
// The message has 40 positions, and the debit account is written as 24 zeros whatever the title
// holds.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240(
            "R", {{18, 18, F::A, "código de desconto 2"},
                  {42, 42, F::A, "código de desconto 3"},
                  {100, 139, F::A, "mensagem"},
                  {208, 231, F::K, "conta de débito", "000000000000000000000000"}}));
    return d;
}

// From position 18 to the end the bank's own entries cover the segment. The e-mail has 140
// positions, 21 to 160, between two fixed "00" pairs, and the rest is blank.
const TDescricaoRegistro& SegmentoS() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 segmento S"), 240,
        DescricoesBase::SegmentoFebraban240("S", {{18, 18, F::K, "impressão", "8"},
                                                  {19, 20, F::K, "linha", "00"},
                                                  {21, 160, F::A, "e-mail"},
                                                  {161, 162, F::K, "fim", "00"},
                                                  {163, 240, F::B}}));
    return d;
}

// The totals are sent as zeros, so no sums are gathered for this record. The two adjacent literals
// join into one text that must fill the 92 positions from 24 to 115.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerLote,
                                            {{24, 115, F::K, "totais",
                                              "00000000000000000000000000000000000000000000000000000000000000"
                                              "000000000000000000000000000000"}}));
    return d;
}

// Blank from position 30 on; what stands before it comes from the common builder.
const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{30, 240, F::B}}));
    return d;
}

// The two headers differ only between positions 108 and 394. The 6-digit convênio field at 41 to
// 46 exists in both, and the 7-digit one adds its number at 130 to 136.
const TDescricaoRegistro& Header400(bool convenio7) {
    // One builder makes both variants, so a change to the shared positions reaches the two at
    // once.
    auto campos = [](bool c7) {
        std::vector<TCampoCNAB> v = {{1, 11, F::K, "registro", "01REMESSA01"},
                                     {12, 26, F::K, "serviço", "COBRANCA       "},
                                     {27, 30, F::N, "agência"},
                                     {31, 31, F::A, "dígito da agência"},
                                     {32, 39, F::N, "conta"},
                                     {40, 40, F::A, "dígito da conta"},
                                     {41, 46, F::N, "convênio de 6"},
                                     {47, 76, F::A, "nome do cedente"},
                                     {77, 79, F::K, "banco", "001"},
                                     {80, 94, F::A, "nome do banco"},
                                     {95, 100, F::A, "data"},
                                     {101, 107, F::N, "número da remessa"}};
        // Either branch must start at 108 and end at 394, so that the sequence added afterwards
        // falls at 395.
        if (c7)
            v.insert(v.end(), {{108, 129, F::B}, {130, 136, F::N, "convênio de 7"}, {137, 394, F::B}});
        else
            v.push_back({108, 394, F::B});
        // The header's sequence is fixed at 1, which is why the first detail is numbered 2.
        v.push_back({395, 400, F::K, "sequência", "000001"});
        return v;
    };
    // Both variants are built on the first call, whichever one is asked for; the argument just
    // picks which reference is returned.
    static const TDescricaoRegistro d6(QStringLiteral("Banco do Brasil 400 header"), 400, campos(false));
    static const TDescricaoRegistro d7(QStringLiteral("Banco do Brasil 400 header convênio 7"), 400,
                                       campos(true));
    return convenio7 ? d7 : d6;
}

// The 7-digit convênio takes one more position, 32 to 38, and pushes the seu número from 38 to 39.
// The nosso número grows from 11 digits plus a check digit at 74 to 17 digits without one, so what
// follows moves by six: the instalment field goes from 75 to 81.
const TDescricaoRegistro& Detalhe400(bool convenio7) {
    // The entries here stop at 101 and kFimDetalhe400 goes on from 102. The zeros before the join
    // absorb the difference between the layouts: 13 of them here and 7 in the other detail.
    static const TDescricaoRegistro d1(QStringLiteral("Banco do Brasil 400 detalhe 1"), 400,
                                       DescricoesBase::Junto({{1, 1, F::K, "registro", "1"},
                                                              {2, 3, F::A, "tipo de inscrição"},
                                                              {4, 17, F::N, "CNPJ/CPF"},
                                                              {18, 21, F::N, "agência"},
                                                              {22, 22, F::A, "dígito da agência"},
                                                              {23, 30, F::N, "conta"},
                                                              {31, 31, F::A, "dígito da conta"},
                                                              {32, 37, F::D, "convênio"},
                                                              {38, 62, F::A, "seu número"},
                                                              {63, 73, F::D, "nosso número"},
                                                              {74, 74, F::A, "dígito"},
                                                              {75, 78, F::K, "prestação", "0000"},
                                                              {79, 81, F::B},
                                                              {82, 82, F::A, "avalista"},
                                                              {83, 85, F::B},
                                                              {86, 88, F::N, "modalidade"},
                                                              {89, 101, F::K, "zeros", "0000000000000"}},
                                                             kFimDetalhe400));
    // There is no check digit field in this record, so the generator must not supply one for it.
    static const TDescricaoRegistro d7(QStringLiteral("Banco do Brasil 400 detalhe 7"), 400,
                                       DescricoesBase::Junto({{1, 1, F::K, "registro", "7"},
                                                              {2, 3, F::A, "tipo de inscrição"},
                                                              {4, 17, F::N, "CNPJ/CPF"},
                                                              {18, 21, F::N, "agência"},
                                                              {22, 22, F::A, "dígito da agência"},
                                                              {23, 30, F::N, "conta"},
                                                              {31, 31, F::A, "dígito da conta"},
                                                              {32, 38, F::D, "convênio"},
                                                              {39, 63, F::A, "seu número"},
                                                              {64, 80, F::N, "nosso número"},
                                                              {81, 84, F::K, "prestação", "0000"},
                                                              {85, 87, F::B},
                                                              {88, 88, F::A, "avalista"},
                                                              {89, 91, F::B},
                                                              {92, 94, F::N, "modalidade"},
                                                              {95, 101, F::K, "zeros", "0000000"}},
                                                             kFimDetalhe400));
    return convenio7 ? d7 : d1;
}

// The same 12 positions carry a fixed value or a percentage, and the code at position 4 tells
// which. The days at 23 to 25 are the ones the detail generator works out from the later of the
// payment limit and write-off dates.
const TDescricaoRegistro& Multa400() {
    static const TDescricaoRegistro d(QStringLiteral("Banco do Brasil 400 multa"), 400,
                                      {{1, 3, F::K, "registro", "599"},
                                       {4, 4, F::A, "código da multa"},
                                       {5, 10, F::A, "data da multa"},
                                       {11, 22, F::N, "multa"},
                                       {23, 25, F::A, "dias de baixa"},
                                       {26, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Just the two-digit agency code varies. Unlike the fine and trailer records, this one leaves 395
// to 400 blank instead of holding a sequence.
const TDescricaoRegistro& Negativacao400() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 400 negativação"), 400,
        {{1, 3, F::K, "registro", "508"}, {4, 5, F::A, "órgão"}, {6, 400, F::B}});
    return d;
}

// The sequence is the only variable field; the rest is the record type 9 and blanks.
const TDescricaoRegistro& Trailer400() {
    static const TDescricaoRegistro d(
        QStringLiteral("Banco do Brasil 400 trailer"), 400,
        {{1, 1, F::K, "registro", "9"}, {2, 394, F::B}, {395, 400, F::N, "sequência"}});
    return d;
}

// Header400 and Detalhe400 appear twice because each variant is a description of its own. A new
// layout function has to be added here to be part of the list. The addresses stay valid because
// they point to statics, and the first call builds whatever has not been built yet.
QList<const TDescricaoRegistro*> Todas() {
    return {&HeaderArquivo240(), &HeaderLote240(),  &SegmentoP(),         &SegmentoQ(),      &SegmentoR(),
            &SegmentoS(),        &TrailerLote240(), &TrailerArquivo240(), &Header400(false), &Header400(true),
            &Detalhe400(false),  &Detalhe400(true), &Multa400(),          &Negativacao400(), &Trailer400()};
}

// The account and its digit share one field of 11 positions, so the generator joins them before
// filling it. The date has 8 positions, against 6 in the CNAB 400 header. The record already
// carries type 1 and operation "R", and the list below has no separate file header.
const TDescricaoRegistro& SicoobHeader240() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Banco do Brasil 240 header"), 240,
                                      {{1, 3, F::N, "banco correspondente"},
                                       {4, 7, F::K, "lote", "0000"},
                                       {8, 8, F::K, "registro", "1"},
                                       {9, 9, F::K, "operação", "R"},
                                       {10, 16, F::K, "zeros", "0000000"},
                                       {17, 18, F::B},
                                       {19, 22, F::N, "agência"},
                                       {23, 29, F::N, "código de transmissão"},
                                       {30, 40, F::N, "conta e dígito"},
                                       {41, 70, F::B},
                                       {71, 100, F::A, "nome do cedente"},
                                       {101, 180, F::B},
                                       {181, 188, F::N, "número da remessa"},
                                       {189, 196, F::A, "data"},
                                       {197, 207, F::K, "zeros", "00000000000"},
                                       {208, 240, F::B}});
    return d;
}

// The first constant packs three fields: bank "000", lot "0000" and record type "3". The 17
// positions of the nosso número match the 10 digits of convênio and 7 of number that the generator
// joins. The carteira is the fixed "9" and does not come from the title.
const TDescricaoRegistro& SicoobSegmentoP() {
    // One code at 118 and one value at 119 to 133 are all the room there is for charges, so fine
    // and interest cannot both be stated. The protest code and its two-digit days are separate
    // fields, unlike in the bank's own segment P.
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Banco do Brasil 240 segmento P"), 240,
                                      {{1, 8, F::K, "banco, lote e registro", "00000003"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "P"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 40, F::B},
                                       {41, 57, F::A, "nosso número"},
                                       {58, 58, F::K, "carteira", "9"},
                                       {59, 60, F::A, "espécie"},
                                       {61, 61, F::K, "fixo", "2"},
                                       {62, 62, F::B},
                                       {63, 77, F::D, "seu número"},
                                       {78, 85, F::A, "vencimento"},
                                       {86, 100, F::N, "valor"},
                                       {101, 106, F::K, "zeros", "000000"},
                                       {107, 107, F::A, "aceite"},
                                       {108, 109, F::B},
                                       {110, 117, F::A, "processamento"},
                                       {118, 118, F::A, "código do encargo"},
                                       {119, 133, F::N, "encargo"},
                                       {134, 142, F::K, "zeros", "000000000"},
                                       {143, 150, F::A, "data do desconto"},
                                       {151, 165, F::N, "desconto"},
                                       {166, 180, F::B},
                                       {181, 195, F::N, "abatimento"},
                                       {196, 220, F::D, "número do documento"},
                                       {221, 221, F::A, "código de protesto"},
                                       {222, 223, F::A, "dias de protesto"},
                                       {224, 227, F::K, "zeros", "0000"},
                                       {228, 229, F::K, "moeda", "09"},
                                       {230, 239, F::K, "zeros", "0000000000"},
                                       {240, 240, F::K, "fixo", "0"}});
    return d;
}

// It opens with the same eight characters as segment P, and the letter at position 14 tells the
// two apart. The payer's type of registration has two positions, hence "01" and "02" with the
// leading zero.
const TDescricaoRegistro& SicoobSegmentoQ() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Banco do Brasil 240 segmento Q"), 240,
                                      {{1, 8, F::K, "banco, lote e registro", "00000003"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "Q"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "comando"},
                                       {18, 19, F::A, "tipo de inscrição"},
                                       {20, 33, F::N, "CNPJ/CPF"},
                                       {34, 73, F::D, "nome"},
                                       {74, 113, F::D, "endereço"},
                                       {114, 128, F::D, "bairro"},
                                       {129, 136, F::N, "CEP"},
                                       {137, 151, F::D, "cidade"},
                                       {152, 153, F::D, "UF"},
                                       {154, 155, F::A, "tipo do avalista"},
                                       {156, 169, F::N, "CNPJ/CPF do avalista"},
                                       {170, 209, F::A, "avalista"},
                                       {210, 240, F::B}});
    return d;
}

// Record type 5 in the last digit of the constant closes the lot. The count has 6 positions and
// the total 17, and both come from GerarRegistroTrailler240.
const TDescricaoRegistro& SicoobTrailer240() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob via Banco do Brasil 240 trailer"), 240,
                                      {{1, 8, F::K, "banco, lote e registro", "00000005"},
                                       {9, 17, F::B},
                                       {18, 23, F::N, "registros"},
                                       {24, 40, F::N, "total"},
                                       {41, 46, F::K, "zeros", "000000"},
                                       {47, 240, F::B}});
    return d;
}

// The records are listed in the order they take in a file: header, segments P and Q, trailer.
// These are kept out of Todas, so the two sets stay separate.
QList<const TDescricaoRegistro*> TodasSicoob() {
    return {&SicoobHeader240(), &SicoobSegmentoP(), &SicoobSegmentoQ(), &SicoobTrailer240()};
}

} // namespace qelt::collection::DescricoesBB
