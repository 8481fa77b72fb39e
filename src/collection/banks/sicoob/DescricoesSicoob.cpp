/*
 * Describes, position by position, the records Sicoob exchanges in the 400 and 240 column layouts.
 * Each function builds one description in a static local on its first call and returns a reference
 * to that same object afterwards, so callers share it and must not try to own it. The two 400
 * records are spelled out in full here, while the 240 records hand DescricoesBase the ranges in
 * which Sicoob has its own say and leave the rest of the record to it. Todas gathers the
 * descriptions of both layouts, adding the 400 trailer that DescricoesBase supplies.
 */
#include "collection/banks/sicoob/DescricoesSicoob.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesSicoob {

using F = TFormatoCampo;

namespace {} // namespace

// Ranges are 1-based and inclusive, and they follow one another without a gap from 1 to 400, so
// widening one field means moving each field after it. A literal has as many characters as its
// range: 1 to 11 takes the eleven of "01REMESSA01", and 77 to 94 takes eighteen, which is why the
// bank's name ends in five spaces.
const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 400 header"), 400,
                                      {{1, 11, F::K, "remessa", "01REMESSA01"},
                                       {12, 19, F::A, "serviço"},
                                       {20, 26, F::B},
                                       {27, 30, F::D, "agência"},
                                       {31, 31, F::D, "dígito da agência"},
                                       {32, 40, F::N, "código do beneficiário"},
                                       {41, 46, F::B},
                                       {47, 76, F::D, "nome do beneficiário"},
                                       {77, 94, F::K, "identificação do banco", "756BANCOOBCED     "},
                                       {95, 100, F::A, "data do arquivo"},
                                       {101, 107, F::N, "número da remessa"},
                                       {108, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Covers 1 to 400 without a gap, like the header, so a change of width has to be balanced in the
// neighbouring fields. Names are not unique: "agência" stands at 18 to 21 and again at 143 to 146,
// "emissão" at 106 and at 151 to 156, and "zeros" three times, so a field is identified by its
// positions and not by its label. The nosso número has twelve positions here (63 to 74) and the
// parcela follows it directly at 75 and 76. The sequence at 395 to 400 is a variable number,
// whereas the header fixes it at "000001".
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Sicoob 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::D, "CNPJ/CPF"},
                                       {18, 21, F::N, "agência"},
                                       {22, 22, F::N, "dígito da agência"},
                                       {23, 30, F::N, "conta"},
                                       {31, 31, F::D, "dígito da conta"},
                                       {32, 37, F::K, "zeros", "000000"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 74, F::N, "nosso número"},
                                       {75, 76, F::N, "parcela"},
                                       {77, 78, F::K, "zeros", "00"},
                                       {79, 85, F::B},
                                       {86, 101, F::K, "zeros", "0000000000000000"},
                                       {102, 105, F::B},
                                       {106, 106, F::A, "emissão"},
                                       {107, 108, F::N, "modalidade"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::N, "banco"},
                                       {143, 146, F::N, "agência"},
                                       {147, 147, F::D, "dígito da agência"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 166, F::N, "mora"},
                                       {167, 172, F::N, "multa"},
                                       {173, 173, F::A, "distribuição"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 193, F::K, "fixo", "9"},
                                       {194, 218, F::K, "zeros", "0000000000000000000000000"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 311, F::A, "endereço"},
                                       {312, 326, F::A, "bairro"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 391, F::A, "mensagem"},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The list holds just the ranges Sicoob sets itself; all other positions come from the
// HeaderArquivo record of DescricoesBase. The bank's name is padded with spaces because its
// literal has to fill the thirty positions from 103 to 132.
const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{58, 58, F::N, "dígito da agência"},
             {71, 71, F::N, "dígito da conta"},
             {72, 72, F::N, "dígito agência/conta"},
             {103, 132, F::K, "nome do banco", "SICOOB                        "}}));
    return d;
}

// The agency and account digits sit one position further right than in the file header: 59 and 72
// here against 58 and 71 there. Position 72 therefore means the account digit in this record but
// the joint agency/account digit in the file header, so the two lists can't be shared.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderLote,
            {{34, 53, F::B}, {59, 59, F::N, "dígito da agência"}, {72, 72, F::N, "dígito da conta"}}));
    return d;
}

// Positions 38 to 57 are split into nosso número (10), parcela (2), modalidade (2), form type (1)
// and a last stretch of five, 20 positions in all. A change to one of them must keep that sum or
// it runs into position 58, which is left to the base segment. The nosso número is two positions
// shorter here than in the 400 detail, which gives it twelve.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::N, "dígito da agência"},
                                                  {38, 47, F::N, "nosso número"},
                                                  {48, 49, F::N, "parcela"},
                                                  {50, 51, F::N, "modalidade"},
                                                  {52, 52, F::K, "tipo de formulário", "4"},
                                                  {53, 57, F::B},
                                                  {59, 59, F::K, "cadastramento", "0"},
                                                  {60, 60, F::B},
                                                  {61, 61, F::A, "emissão"},
                                                  {62, 62, F::A, "distribuição"},
                                                  {118, 118, F::N, "código de mora"},
                                                  {224, 224, F::K, "código de baixa", "0"},
                                                  {225, 227, F::B},
                                                  {230, 239, F::N, "contrato"}}));
    return d;
}

// The two ranges touch, 170 to 199 for the guarantor's name and 200 to 209 after it, so the name
// can't grow beyond its thirty positions without changing both.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240("Q", {{170, 199, F::A, "avalista"}, {200, 209, F::B}}));
    return d;
}

// The third discount is a constant of 24 zeros over 42 to 65 (65 - 42 + 1 = 24), so this
// description has no room for a real third discount. The second discount's code at 18 stays
// variable.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R", {{18, 18, F::A, "código de desconto 2"},
                                                  {42, 65, F::K, "desconto 3", "000000000000000000000000"},
                                                  {90, 199, F::B},
                                                  {200, 207, F::A, "data limite"}}));
    return d;
}

// Fixes the print type at "3"; that choice decides how the rest of the segment is laid out, so the
// constant and the base segment belong together.
const TDescricaoRegistro& SegmentoS() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 segmento S"), 240,
        DescricoesBase::SegmentoFebraban240("S", {{18, 18, F::K, "tipo de impressão", "3"}}));
    return d;
}

// The totals of the other portfolios are written as one constant: 47 to 115 is 69 positions, and
// the literal has 69 zeros. If the range changes, the literal has to change by the same number of
// characters.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::TrailerLote,
            {{47, 115, F::K, "outras carteiras",
              "000000000000000000000000000000000000000000000000000000000000000000000"}}));
    return d;
}

// No list is passed, so the record is the one DescricoesBase gives for TrailerArquivo, with just
// the name and the length set here.
const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Sicoob 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo));
    return d;
}

// Returns eleven pointers, the three 400 records first and then the 240 records in the order they
// take in a file. The first call builds each description that no one has asked for yet. The
// pointers refer to objects with static storage, so the caller may keep them but must not delete
// them. A new record function has to be added here too, or users of this list won't see it.
QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),        &Detalhe400(),       &DescricoesBase::Trailer400(),
            &HeaderArquivo240(), &HeaderLote240(),    &SegmentoP(),
            &SegmentoQ(),        &SegmentoR(),        &SegmentoS(),
            &TrailerLote240(),   &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesSicoob
