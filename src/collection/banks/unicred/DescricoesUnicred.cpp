/*
 * Describes as data which positions each remittance record occupies. An entry gives the first and
 * last position, counted from 1 and both included, then the kind and name of the field, and for
 * F::K the fixed text. The CNAB 400 details are spelled out in full, while the CNAB 240 records
 * list only what differs and take the rest from DescricoesBase. Each description is a local
 * static, built on the first call and kept until the program ends, so the references and the
 * pointers gathered by Todas stay valid.
 */
#include "collection/banks/unicred/DescricoesUnicred.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesUnicred {

using F = TFormatoCampo;

namespace {

// The block 1-218 of a CNAB 400 detail of Unicred RS or Unicred do Brasil, and the payer
// block they share (219-400).
std::vector<TCampoCNAB> ComPagador400(std::initializer_list<TCampoCNAB> inicio) {
    // The given fields have to end at 218, as those appended start at 219: a gap would leave
    // positions undescribed, and a longer block would overlap the payer. The list is copied into
    // the vector, since the temporary list does not outlive the caller's expression.
    std::vector<TCampoCNAB> campos(inicio);
    // Appended at the end, so the fields stay in ascending order, which a writer that fills them
    // by position relies on. The 14 positions at 221-234 hold a full CNPJ; a CPF has 11 digits and
    // needs filling. The sequence closes the line in its last six positions.
    campos.insert(campos.end(), {{219, 220, F::A, "tipo de inscrição do pagador"},
                                 {221, 234, F::N, "CNPJ/CPF do pagador"},
                                 {235, 274, F::A, "nome do pagador"},
                                 {275, 314, F::A, "endereço do pagador"},
                                 {315, 326, F::A, "bairro"},
                                 {327, 334, F::A, "CEP"},
                                 {335, 354, F::A, "cidade"},
                                 {355, 356, F::A, "UF"},
                                 {357, 394, F::B},
                                 {395, 400, F::N, "sequência"}});
    return campos;
}

} // namespace

// Describes the detail that carries the title number twice: joined with its digit in the 15
// positions at 68-82, and again as ten digits at 193-202 with the digit apart at 203. The writer
// has to supply both, and from the same pair of values, or the two would disagree.
const TDescricaoRegistro& DetalheRS400() {
    // The fields cover 1 to 218 without gaps, and ComPagador400 completes the 400. When a range
    // changes, its neighbour has to change with it, and the text of an F::K field has to keep the
    // width of its range: 140-150 is 11 positions and holds 11 zeros. The combined field at 25-37
    // is 13 wide, for an agency of 5, an account of 7 and one digit.
    static const TDescricaoRegistro d(QStringLiteral("Unicred RS 400 detalhe"), 400,
                                      ComPagador400({{1, 1, F::K, "registro", "1"},
                                                     {2, 6, F::N, "agência"},
                                                     {7, 7, F::A, "dígito da agência"},
                                                     {8, 19, F::N, "conta"},
                                                     {20, 20, F::A, "dígito da conta"},
                                                     {21, 21, F::K, "zero", "0"},
                                                     {22, 24, F::N, "carteira"},
                                                     {25, 37, F::A, "agência e conta"},
                                                     {38, 62, F::A, "seu número"},
                                                     {63, 65, F::K, "banco", "091"},
                                                     {66, 67, F::K, "zeros", "00"},
                                                     {68, 82, F::N, "nosso número e dígito"},
                                                     {83, 92, F::N, "desconto por dia"},
                                                     {93, 93, F::K, "zero 2", "0"},
                                                     {94, 105, F::B},
                                                     {106, 106, F::K, "zero 3", "0"},
                                                     {107, 108, F::B},
                                                     {109, 110, F::A, "comando"},
                                                     {111, 120, F::A, "número do documento"},
                                                     {121, 126, F::A, "vencimento"},
                                                     {127, 139, F::N, "valor"},
                                                     {140, 150, F::K, "zeros 4", "00000000000"},
                                                     {151, 156, F::A, "emissão"},
                                                     {157, 160, F::A, "instruções"},
                                                     {161, 173, F::N, "juros"},
                                                     {174, 179, F::A, "data do desconto"},
                                                     {180, 192, F::N, "desconto"},
                                                     {193, 202, F::N, "nosso número"},
                                                     {203, 203, F::A, "dígito do nosso número"},
                                                     {204, 205, F::K, "zeros 5", "00"},
                                                     {206, 218, F::N, "abatimento"}}));
    return d;
}

// Only the ranges that depart from the common segment P are listed; the due date, the amounts and
// the account, for example, come from SegmentoFebraban240. A change to that base therefore reaches
// this record as well.
const TDescricaoRegistro& SegmentoP() {
    // The range 38-48 has 11 positions, for ten digits of the title number and the check digit
    // that SegmentosUnicred240 joins to them. The carteira at 57-58 has two, which is why the
    // segment takes it through CarteiraDoisUnicred and not in its three-character form. Position
    // 107 is a constant here, so the title's own kind of document does not reach this segment.
    static const TDescricaoRegistro d(
        QStringLiteral("Unicred 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::A, "dígito da agência"},
                                                  {37, 37, F::K, "zero", "0"},
                                                  {38, 48, F::E, "nosso número e dígito"},
                                                  {49, 56, F::B},
                                                  {57, 58, F::N, "carteira"},
                                                  {59, 62, F::B},
                                                  {101, 106, F::B},
                                                  {107, 107, F::K, "espécie", "N"},
                                                  {108, 108, F::A, "caucionada"},
                                                  {119, 126, F::B},
                                                  {166, 180, F::B},
                                                  {224, 227, F::B}}));
    return d;
}

// Payer and guarantor keep the positions of the common segment; the two entries only blank
// everything from 210 to 240. The guarantor's data is thus the last content of the line.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Unicred 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240("Q", {{210, 232, F::B}, {233, 240, F::B}}));
    return d;
}

// The blanks leave two openings after position 17: 66 for the fine's code and 75-89 for its
// amount. The second is 15 wide, the size that SegmentosUnicred240 asks of ValorMultaUnicred, so
// the two have to be changed together.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Unicred 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R", {{18, 65, F::B}, {67, 74, F::B}, {90, 240, F::B}}));
    return d;
}

// Shares the outline and the payer block of DetalheRS400 but is not interchangeable with it. The
// bank constant is "136" instead of "091", 25-37 holds zeros instead of agency and account, and
// the title number appears once, at 193-203 with its digit included. The daily discount sits at
// 180-192, where the RS detail has the ordinary discount.
const TDescricaoRegistro& DetalheBrasil400() {
    // The fine takes 94-104, one position for the code and ten for the amount, and the interest
    // code follows at 105; the RS detail has constants and blanks in that stretch. Protest is
    // split into a code at 158 and two digits of days at 159-160, where the RS detail has one
    // instruction field of four at 157-160.
    static const TDescricaoRegistro d(QStringLiteral("Unicred do Brasil 400 detalhe"), 400,
                                      ComPagador400({{1, 1, F::K, "registro", "1"},
                                                     {2, 6, F::N, "agência"},
                                                     {7, 7, F::A, "dígito da agência"},
                                                     {8, 19, F::N, "conta"},
                                                     {20, 20, F::A, "dígito da conta"},
                                                     {21, 21, F::K, "zero", "0"},
                                                     {22, 24, F::N, "carteira"},
                                                     {25, 37, F::K, "zeros", "0000000000000"},
                                                     {38, 62, F::A, "seu número"},
                                                     {63, 65, F::K, "banco", "136"},
                                                     {66, 67, F::K, "zeros 2", "00"},
                                                     {68, 92, F::B},
                                                     {93, 93, F::K, "zero 3", "0"},
                                                     {94, 94, F::A, "código da multa"},
                                                     {95, 104, F::N, "multa"},
                                                     {105, 105, F::A, "código de juros"},
                                                     {106, 106, F::K, "emissão", "N"},
                                                     {107, 107, F::A, "caucionada"},
                                                     {108, 108, F::B},
                                                     {109, 110, F::A, "comando"},
                                                     {111, 120, F::A, "seu número 2"},
                                                     {121, 126, F::A, "vencimento"},
                                                     {127, 139, F::N, "valor"},
                                                     {140, 149, F::K, "zeros 4", "0000000000"},
                                                     {150, 150, F::A, "código do desconto"},
                                                     {151, 156, F::A, "emissão"},
                                                     {157, 157, F::K, "zero 5", "0"},
                                                     {158, 158, F::A, "código de protesto"},
                                                     {159, 160, F::N, "dias de protesto"},
                                                     {161, 173, F::N, "juros"},
                                                     {174, 179, F::A, "data do desconto"},
                                                     {180, 192, F::N, "desconto por dia"},
                                                     {193, 203, F::N, "nosso número e dígito"},
                                                     {204, 205, F::K, "zeros 6", "00"},
                                                     {206, 218, F::N, "abatimento"}}));
    return d;
}

// Replaces parts of the common file header. The 14 positions at 59-72 hold the beneficiary code as
// one number, whereas the lot header splits the corresponding area into an account and its digit.
const TDescricaoRegistro& HeaderArquivoBrasil240() {
    // The fixed text at 175-191 ends in a space because the range has 17 positions and the words
    // only 16; trimming it would leave the constant one short. The density at 167-171 is a field
    // the writer fills, while the three zeros after it are fixed.
    static const TDescricaoRegistro d(
        QStringLiteral("Unicred do Brasil 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderArquivo,
                                            {{33, 52, F::B},
                                             {58, 58, F::A, "dígito da agência"},
                                             {59, 72, F::N, "código do beneficiário"},
                                             {167, 171, F::N, "densidade"},
                                             {172, 174, F::K, "zeros", "000"},
                                             {175, 191, F::K, "produção", "REMESSA-PRODUCAO "},
                                             {192, 240, F::B}}));
    return d;
}

// Corresponding fields stand one position later than in the file header: the blank is 34-53
// instead of 33-52, and the agency digit 59 instead of 58. Ranges therefore cannot be copied from
// one header to the other unchanged.
const TDescricaoRegistro& HeaderLoteBrasil240() {
    // The account takes the 13 positions at 60-72 and its digit stands alone at 73, so the two are
    // supplied as separate values.
    static const TDescricaoRegistro d(
        QStringLiteral("Unicred do Brasil 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{34, 53, F::B},
                                             {59, 59, F::A, "dígito da agência"},
                                             {60, 72, F::N, "conta"},
                                             {73, 73, F::A, "dígito da conta"},
                                             {208, 209, F::K, "zeros", "00"},
                                             {210, 240, F::B}}));
    return d;
}

// Written out in full instead of using ComPagador400, because the payer's data is arranged
// differently after 314: 315-326 carries a message where the other details have the bairro, the
// bairro moves to 335-354, the city to 355-392 and the UF to 393-394. Only the CEP at 327-334 and
// the closing sequence stay where they were.
const TDescricaoRegistro& DetalheSC400() {
    // The carteira is the constant "009", so the title's carteira does not change this field. The
    // fine has one position for the code and four for the rate, matching the four-digit value that
    // TVizeBancoUnicredSC writes. The title number gets 11 positions at 71-81 and its digit stands
    // apart at 82.
    static const TDescricaoRegistro d(QStringLiteral("Unicred SC 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 20, F::B},
                                       {21, 21, F::K, "zero", "0"},
                                       {22, 24, F::K, "carteira", "009"},
                                       {25, 25, F::K, "zero 2", "0"},
                                       {26, 29, F::N, "agência"},
                                       {30, 36, F::N, "conta"},
                                       {37, 37, F::A, "dígito da conta"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 65, F::K, "zeros", "000"},
                                       {66, 66, F::A, "código da multa"},
                                       {67, 70, F::N, "multa"},
                                       {71, 81, F::N, "nosso número"},
                                       {82, 82, F::A, "dígito do nosso número"},
                                       {83, 92, F::N, "desconto por dia"},
                                       {93, 93, F::K, "emissão", "2"},
                                       {94, 105, F::B},
                                       {106, 106, F::K, "débito", "2"},
                                       {107, 108, F::B},
                                       {109, 110, F::A, "comando"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 147, F::K, "zeros 2", "00000000"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::K, "aceite", "N"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 160, F::A, "instruções"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 314, F::A, "endereço do pagador"},
                                       {315, 326, F::A, "mensagem"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 354, F::A, "bairro"},
                                       {355, 392, F::A, "cidade"},
                                       {393, 394, F::A, "UF"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Gathers the eight descriptions above and seven common ones from DescricoesBase. Calling it
// builds any that have not been used yet. A description added above also has to be entered here,
// or code that walks this list will not meet it.
QList<const TDescricaoRegistro*> Todas() {
    // The pointers refer to the statics behind each function, so a caller may keep them but must
    // not delete them.
    return {&DetalheRS400(),
            &SegmentoP(),
            &SegmentoQ(),
            &SegmentoR(),
            &DetalheBrasil400(),
            &HeaderArquivoBrasil240(),
            &HeaderLoteBrasil240(),
            &DetalheSC400(),
            &DescricoesBase::Header400(),
            &DescricoesBase::Mensagens400(),
            &DescricoesBase::Trailer400(),
            &DescricoesBase::HeaderArquivo240(),
            &DescricoesBase::HeaderLote240(),
            &DescricoesBase::TrailerLote240(),
            &DescricoesBase::TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesUnicred
