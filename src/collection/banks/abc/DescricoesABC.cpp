/*
 * Describes, position by position, the fixed-width CNAB lines of this bank in their 400 and 240
 * column layouts. A field is given as first and last column, both 1-based and inclusive, then a
 * kind, a label and, for kind K, the constant text. The 400 records spell out the whole line,
 * while most of the 240 records pass just the bank's own fields to a Febraban builder in
 * DescricoesBase. Each description is a function-local static, built on the first call and then
 * shared by reference. The two functions at the end gather their addresses into one list per
 * layout.
 */
#include "collection/banks/abc/DescricoesABC.h"
#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesABC {

using F = TFormatoCampo;

namespace {

// One NF-e slot of a type 4 record, from position de.
std::vector<TCampoCNAB> SlotNFeABC(int de) {
    // A slot is 80 columns wide, since its last field ends at de + 79, so the next slot must start
    // at de + 80. For de = 2 the fields are 2-16, 17-29, 30-37 and 38-81. The widths are 15 for
    // the number, 13 for the amount, 8 for the date and 44 for the key.
    return {{de, de + 14, F::A, "número da NF-e"},
            {de + 15, de + 27, F::N, "valor da NF-e"},
            {de + 28, de + 35, F::A, "emissão da NF-e"},
            {de + 36, de + 79, F::N, "chave da NF-e"}};
}

} // namespace

// The fields run from 1 to 400 with no gap or overlap, and the other 400 records here keep the
// same rule. Each K text has exactly the width of its field: "01REMESSA01" fills the 11 columns
// 1-11, and the service name carries trailing spaces up to 15. The sequence is the constant
// "000001" because the header is the first line of the file.
const TDescricaoRegistro& Header400() {
    static const TDescricaoRegistro d(QStringLiteral("ABC 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 46, F::A, "código da empresa"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::N, "banco"},
                                       {80, 94, F::A, "nome do banco"},
                                       {95, 100, F::A, "data de gravação"},
                                       {101, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// Moving or widening one field shifts everything after it, so the neighbours must change too for
// the line to stay at 400 columns. The amounts (fine, face value, daily interest, discount, IOF,
// rebate) are 13 columns wide, for example 127-139, and the dates 6, for example 121-126. The K
// fields hold values that are the same for every title, such as the collecting agency at 143-147
// and the second instruction at 159-160.
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("ABC 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 37, F::A, "código da empresa"},
                                       {38, 62, F::A, "uso da empresa"},
                                       {63, 72, F::N, "nosso número"},
                                       {73, 73, F::A, "dígito do nosso número"},
                                       {74, 86, F::B},
                                       {87, 89, F::B},
                                       {90, 90, F::A, "código da multa"},
                                       {91, 103, F::N, "multa"},
                                       {104, 105, F::A, "dias da multa"},
                                       {106, 107, F::B},
                                       {108, 108, F::A, "modalidade da carteira"},
                                       {109, 110, F::A, "ocorrência"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::N, "banco"},
                                       {143, 146, F::K, "agência cobradora", "0000"},
                                       {147, 147, F::K, "dígito da agência cobradora", "0"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::A, "instrução 1"},
                                       {159, 160, F::K, "instrução 2", "00"},
                                       {161, 173, F::N, "juros de um dia"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 264, F::A, "nome do sacado"},
                                       {265, 274, F::B},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::N, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 381, F::D, "sacador/avalista"},
                                       {382, 385, F::B},
                                       {386, 391, F::B},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::K, "moeda", "0"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Has no column for the guarantor's name. That name has its place in the detail record, at
// 352-381, while this one adds the document and the address. The address fields have the same
// widths as the payer's in the detail: 40, 12, 8, 15 and 2.
const TDescricaoRegistro& BeneficiarioFinal400() {
    static const TDescricaoRegistro d(QStringLiteral("ABC 400 sacador/avalista"), 400,
                                      {{1, 1, F::K, "registro", "5"},
                                       {2, 121, F::B},
                                       {122, 123, F::A, "tipo de inscrição"},
                                       {124, 137, F::N, "CNPJ/CPF"},
                                       {138, 177, F::A, "endereço"},
                                       {178, 189, F::A, "bairro"},
                                       {190, 197, F::N, "CEP"},
                                       {198, 212, F::A, "cidade"},
                                       {213, 214, F::A, "UF"},
                                       {215, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The record kind takes two columns here, "20", so the text starts at 3. Five messages of 69
// columns use 345 of them, which is why the filler begins at 3 + 345 = 348.
const TDescricaoRegistro& Mensagem400() {
    static const TDescricaoRegistro d(QStringLiteral("ABC 400 mensagem"), 400,
                                      {{1, 2, F::K, "registro", "20"},
                                       {3, 71, F::A, "mensagem 1"},
                                       {72, 140, F::A, "mensagem 2"},
                                       {141, 209, F::A, "mensagem 3"},
                                       {210, 278, F::A, "mensagem 4"},
                                       {279, 347, F::A, "mensagem 5"},
                                       {348, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Built in a lambda because the field list is put together by a loop, while the static itself
// stays const and is initialised once.
const TDescricaoRegistro& NFe400() {
    static const TDescricaoRegistro d = [] {
        std::vector<TCampoCNAB> campos{{1, 1, F::K, "registro", "4"}};
        // The starts are one slot width apart: 2, 82 and 162. The last slot ends at 162 + 79 =
        // 241. A different slot width or number of slots means changing these starts and the
        // filler below together.
        for (int de : {2, 82, 162}) {
            const auto slot = SlotNFeABC(de);
            campos.insert(campos.end(), slot.begin(), slot.end());
        }
        // The filler takes up right after the third slot and stops before the sequence, which sits
        // at 395-400 as in the other 400 records.
        campos.push_back({242, 394, F::B});
        campos.push_back({395, 400, F::N, "sequência"});
        return TDescricaoRegistro(QStringLiteral("ABC 400 NF-e"), 400, std::move(campos));
    }();
    return d;
}

// Lists only what this bank sets itself; the remaining columns are left to the Febraban file
// header. The bank name is a constant padded with spaces to the 30 columns of 103-132, so a new
// text must keep that length. The agreement field is at 53-72 here but one column later, at 54-73,
// in the batch header.
const TDescricaoRegistro& HeaderArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{53, 72, F::A, "convênio (conta)"},
             {103, 132, F::K, "nome do banco", "BANCO ABC BRASIL              "},
             {164, 166, F::K, "versão do arquivo", "040"},
             {172, 191, F::B},
             {192, 211, F::B},
             {212, 240, F::B}}));
    return d;
}

// The layout version "030" belongs to the batch and is separate from the "040" of the file header,
// so the two can change independently. The two 40-column areas from 104 to 183 are declared blank.
const TDescricaoRegistro& HeaderLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 header de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::HeaderLote,
                                            {{14, 16, F::K, "versão do lote", "030"},
                                             {54, 73, F::A, "convênio (conta)"},
                                             {104, 143, F::B},
                                             {144, 183, F::B}}));
    return d;
}

// Columns 18-57 are redefined without a gap: the agreement, three constants, the modality, then
// the title's number and its digit. The number is 10 columns wide plus one for the digit, the same
// widths as at 63-73 of the 400 detail. Further on only single fields are set, so columns such as
// 58-59 stay with the Febraban segment.
const TDescricaoRegistro& SegmentoP() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 segmento P"), 240,
        DescricoesBase::SegmentoFebraban240("P", {{18, 37, F::A, "convênio"},
                                                  {38, 38, F::K, "classificação", "5"},
                                                  {39, 41, F::K, "modalidade correspondente", "000"},
                                                  {42, 43, F::K, "zeros", "00"},
                                                  {44, 46, F::N, "modalidade"},
                                                  {47, 56, F::N, "nosso número"},
                                                  {57, 57, F::A, "dígito do nosso número"},
                                                  {60, 60, F::K, "documento", "2"},
                                                  {61, 61, F::K, "emissão", "2"},
                                                  {62, 62, F::A, "distribuição"},
                                                  {106, 106, F::K, "dígito da agência", "0"},
                                                  {107, 108, F::K, "espécie", "02"},
                                                  {222, 223, F::A, "dias de protesto"}}));
    return d;
}

// The postal code is split in two fields, five digits at 129-133 and the three-digit suffix at
// 134-136, where the 400 records hold all eight in one.
const TDescricaoRegistro& SegmentoQ() {
    static const TDescricaoRegistro d(QStringLiteral("ABC 240 segmento Q"), 240,
                                      DescricoesBase::SegmentoFebraban240(
                                          "Q", {{129, 133, F::N, "CEP"}, {134, 136, F::N, "sufixo do CEP"}}));
    return d;
}

// The second and third discounts are fixed at zeros, both date and amount, so a title can carry no
// more than the discount written elsewhere. Columns 18 and 42, just before each date, are not set
// here and stay with the Febraban segment.
const TDescricaoRegistro& SegmentoR() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 segmento R"), 240,
        DescricoesBase::SegmentoFebraban240("R", {{19, 26, F::K, "data do desconto 2", "00000000"},
                                                  {27, 41, F::K, "valor do desconto 2", "000000000000000"},
                                                  {43, 50, F::K, "data do desconto 3", "00000000"},
                                                  {51, 65, F::K, "valor do desconto 3", "000000000000000"},
                                                  {90, 240, F::B}}));
    return d;
}

// Carries one message of 140 columns, with the line number and the font kind as constants. With
// the filler, the fields cover 19-240 without a gap.
const TDescricaoRegistro& SegmentoS() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 segmento S"), 240,
        DescricoesBase::SegmentoFebraban240("S", {{19, 20, F::K, "linha", "01"},
                                                  {21, 160, F::A, "mensagem"},
                                                  {161, 162, F::K, "tipo de fonte", "01"},
                                                  {163, 240, F::B}}));
    return d;
}

// Uses Segmento240 instead of SegmentoFebraban240 and therefore lists every column from 18 to 240
// itself. Only two NF-e fit, against three in the 400 record. A slot is 82 columns wide, because
// the amount has 15 columns instead of 13: the first is 20-101 and the second 102-183.
const TDescricaoRegistro& SegmentoY() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 segmento Y"), 240,
        DescricoesBase::Segmento240("Y", {
                                             {18, 19, F::K, "registro opcional", "52"},
                                             {20, 34, F::A, "número da NF-e 1"},
                                             {35, 49, F::N, "valor da NF-e 1"},
                                             {50, 57, F::A, "emissão da NF-e 1"},
                                             {58, 101, F::A, "chave da NF-e 1"},
                                             {102, 116, F::A, "número da NF-e 2"},
                                             {117, 131, F::N, "valor da NF-e 2"},
                                             {132, 139, F::A, "emissão da NF-e 2"},
                                             {140, 183, F::A, "chave da NF-e 2"},
                                             {184, 240, F::B},
                                         }));
    return d;
}

// Passes no fields of its own, so the batch trailer is the Febraban one under this bank's label;
// the file trailer does the same.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerLote));
    return d;
}

const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("ABC 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo));
    return d;
}

// Taking the addresses is sound because each function returns a reference to a static that lives
// until the program ends; the list does not own them. The call also builds any description not yet
// used.
QList<const TDescricaoRegistro*> Todas400() {
    return {&Header400(), &Detalhe400(), &BeneficiarioFinal400(), &Mensagem400(), &NFe400()};
}

// A new 240 record has to be added here by hand, or code that walks the list will not see it. The
// order is that of a file: headers, segments, trailers.
QList<const TDescricaoRegistro*> Todas240() {
    return {&HeaderArquivo240(), &HeaderLote240(), &SegmentoP(),      &SegmentoQ(),        &SegmentoR(),
            &SegmentoS(),        &SegmentoY(),     &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesABC
