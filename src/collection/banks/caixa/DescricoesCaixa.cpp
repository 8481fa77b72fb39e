/*
 * Describes the columns of each record as rows of first column, last column, kind, name and, for
 * fixed fields, the literal. The CNAB 400 records are spelled out here in full, while the CNAB 240
 * ones hand their rows to builders in DescricoesBase. Each accessor builds its description once,
 * on the first call, in a local static and returns a reference to it. Those objects live until the
 * program ends, which is why Todas can hand out plain pointers to them.
 */
#include "collection/banks/caixa/DescricoesCaixa.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesCaixa {

using F = TFormatoCampo;

namespace {} // namespace

// The rows run without gap or overlap from 1 to 400, so moving one boundary means moving its
// neighbour too. Literals are as wide as their columns: "COBRANCA" carries seven trailing spaces
// to fill the fifteen columns 12 to 26. The sequence is fixed at 000001 because the header is the
// first record of the file.
const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("Caixa 400 header"), 400,
                                      {{1, 11, F::K, "remessa", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 30, F::A, "agência"},
                                       {31, 37, F::A, "código do beneficiário"},
                                       {38, 46, F::B},
                                       {47, 76, F::A, "nome da empresa"},
                                       {77, 79, F::K, "banco", "104"},
                                       {80, 94, F::K, "nome do banco", "C ECON FEDERAL "},
                                       {95, 100, F::A, "data de geração"},
                                       {101, 103, F::A, "versão"},
                                       {104, 389, F::B},
                                       {390, 394, F::N, "número da remessa"},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Type 1 record, one for each title. Columns 18 to 27 hold agency and beneficiary code as one
// ten-character field, which the writer puts together. Modalidade and number are separate fields,
// 57 to 58 and 59 to 73, and the writer has to split the full number accordingly. Dates take six
// columns, the amounts thirteen, but the fine only ten (358 to 367). The term in 392 to 393 has
// two columns, so 99 is the largest value it can show.
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Caixa 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 27, F::A, "identificação do beneficiário"},
                                       {28, 29, F::A, "emissão e distribuição"},
                                       {30, 31, F::K, "comissão", "00"},
                                       {32, 56, F::A, "uso da empresa"},
                                       {57, 58, F::A, "modalidade"},
                                       {59, 73, F::N, "nosso número"},
                                       {74, 77, F::B},
                                       {78, 83, F::A, "data dos juros"},
                                       {84, 84, F::A, "código do desconto"},
                                       {85, 106, F::B},
                                       {107, 108, F::K, "carteira", "01"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "104"},
                                       {143, 147, F::K, "agência cobradora", "00000"},
                                       {148, 149, F::N, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::N, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 357, F::A, "data da multa"},
                                       {358, 367, F::N, "multa"},
                                       {368, 389, F::A, "avalista"},
                                       {390, 391, F::N, "instrução 3"},
                                       {392, 393, F::N, "prazo"},
                                       {394, 394, F::K, "moeda", "1"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Type 2 record, which follows the detail of the same title. Modalidade, number, carteira,
// movement and bank stand in the same columns as in the detail, so a change to one of them there
// has to be repeated here. Agency and beneficiary code, in contrast, are two fields, 18 to 21 and
// 22 to 28. The six messages take forty columns each: message 1 starts at 143, message 2 at 183,
// and message 6 ends at 382. The writer builds its field names from 1 to 6 to match.
const TDescricaoRegistro& Mensagem400() {
    static const TDescricaoRegistro d(QStringLiteral("Caixa 400 mensagem"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 21, F::A, "agência"},
                                       {22, 28, F::A, "código do beneficiário"},
                                       {29, 56, F::B},
                                       {57, 58, F::A, "modalidade"},
                                       {59, 73, F::N, "nosso número"},
                                       {74, 106, F::B},
                                       {107, 108, F::K, "carteira", "01"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 139, F::B},
                                       {140, 142, F::K, "banco", "104"},
                                       {143, 182, F::A, "mensagem 1"},
                                       {183, 222, F::A, "mensagem 2"},
                                       {223, 262, F::A, "mensagem 3"},
                                       {263, 302, F::A, "mensagem 4"},
                                       {303, 342, F::A, "mensagem 5"},
                                       {343, 382, F::A, "mensagem 6"},
                                       {383, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Only the columns particular to Caixa are listed; the others come from the Febraban file header
// the builder is asked for. The beneficiary code takes seven columns, 59 to 65, followed by seven
// fixed zeros. The bank name is padded with spaces to the thirty columns 103 to 132.
const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{33, 52, F::K, "uso da Caixa", "00000000000000000000"},
             {58, 58, F::E, "dígito da agência"},
             {59, 65, F::E, "código do beneficiário"},
             {66, 72, F::K, "uso da Caixa", "0000000"},
             {103, 132, F::K, "nome do banco", "CAIXA ECONOMICA FEDERAL       "},
             {172, 191, F::B},
             {192, 211, F::A, "uso da empresa"},
             {212, 240, F::B}}));
    return d;
}

// The beneficiary code appears twice: with seven columns in 34 to 40 and again, in its six-digit
// form, in 60 to 65. Both must come from the same beneficiary. The code's position differs from
// the file header, where it starts at 59, so the two lists can't be shared.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{12, 13, F::K, "uso da Caixa", "00"},
                                             {34, 40, F::E, "código do beneficiário"},
                                             {41, 53, F::K, "uso da Caixa", "0000000000000"},
                                             {59, 59, F::E, "dígito da agência"},
                                             {60, 65, F::A, "código do beneficiário de 6 dígitos"},
                                             {66, 73, F::K, "uso da Caixa", "00000000"}}));
    return d;
}

// Modalidade and number are split two and fifteen, as in the CNAB 400 detail, but stand in 41 to
// 42 and 43 to 57. Columns such as 59 and 61 to 62 are left out of this list and so depend on the
// Febraban segment given as the base.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{23, 23, F::E, "dígito da agência"},
                                                  {24, 30, F::E, "código do beneficiário"},
                                                  {31, 40, F::K, "uso da Caixa", "0000000000"},
                                                  {41, 42, F::A, "modalidade"},
                                                  {43, 57, F::N, "nosso número"},
                                                  {58, 58, F::K, "carteira", "1"},
                                                  {60, 60, F::K, "tipo de documento", "2"},
                                                  {63, 73, F::A, "número do documento"},
                                                  {74, 77, F::B},
                                                  {101, 106, F::K, "agência cobradora", "000000"}}));
    return d;
}

// A single row is particular to Caixa here, the correspondent bank in 210 to 212. A change to the
// shared Febraban segment therefore reaches nearly the whole record.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 segmento Q"), 240,
        DescricoesBase::SegmentoFebraban240("Q", {{210, 212, F::A, "banco correspondente"}}));
    return d;
}

// Uses Segmento240 and not the Febraban variant, and gives every column from 18 to 240 itself.
// Second and third discounts are not offered: their 48 columns, 18 to 65, are fixed zeros. The
// messages share one field of eighty columns, 100 to 179.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 segmento R"), 240,
        DescricoesBase::Segmento240(
            "R", {{18, 65, F::K, "descontos 2 e 3", "000000000000000000000000000000000000000000000000"},
                  {66, 66, F::A, "código da multa"},
                  {67, 74, F::A, "data da multa"},
                  {75, 89, F::N, "multa"},
                  {90, 99, F::B},
                  {100, 179, F::A, "mensagens"},
                  {180, 229, F::A, "e-mail do pagador"},
                  {230, 240, F::B}}));
    return d;
}

// As in segment R, the rows cover everything from 18 to 240. The kind of printing in column 18 is
// followed by one block of two hundred columns for all the messages, so whoever fills it has to
// lay out the single lines within it.
const TDescricaoRegistro& SegmentoS() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 segmento S"), 240,
        DescricoesBase::Segmento240(
            "S", {{18, 18, F::A, "tipo de impressão"}, {19, 218, F::A, "mensagens"}, {219, 240, F::B}}));
    return d;
}

// Columns 47 to 92, the 46 that Caixa keeps for itself, are written as zeros, and from 93 on the
// record has no content. The columns before 47 come from the shared trailer.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::TrailerLote,
            {{47, 92, F::K, "uso da Caixa", "0000000000000000000000000000000000000000000000"},
             {93, 240, F::B}}));
    return d;
}

// Replaces everything from column 30 on with one empty area, leaving the shared trailer's first 29
// columns in force.
const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Caixa 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{30, 240, F::B}}));
    return d;
}

// Collects the twelve descriptions, the CNAB 400 records first, each group in file order from
// header to trailer. The CNAB 400 trailer comes from DescricoesBase because Caixa has none of its
// own. The list is kept by hand: a new record has to be added here as well, or code that goes
// through this list won't see it. The pointers refer to statics and must not be deleted.
QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),        &Detalhe400(),    &Mensagem400(),    &DescricoesBase::Trailer400(),
            &HeaderArquivo240(), &HeaderLote240(), &SegmentoP(),      &SegmentoQ(),
            &SegmentoR(),        &SegmentoS(),     &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesCaixa
