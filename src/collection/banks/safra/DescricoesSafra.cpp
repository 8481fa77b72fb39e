/*
 * Lays out Safra's CNAB records as tables of column ranges, each with a field kind and, for most
 * kinds, a name; constant fields also carry their literal text. Positions are 1-based and
 * inclusive, so {1, 11} is eleven characters wide. The CNAB 400 records and the 240 segments P, Q
 * and R list every column themselves, while the 240 headers and trailers hand only Safra's own
 * fields to a shared FEBRABAN base. Each table is a function-local static, built on the first call
 * and returned by reference. The two list functions at the end gather the addresses of those
 * statics by file format, in file order.
 */
#include "collection/banks/safra/DescricoesSafra.h"
#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesSafra {

using F = TFormatoCampo;

// The ranges must keep covering columns 1 to 400 with no gap or overlap: moving one boundary means
// moving its neighbour too. The bank fields 77-79 and 80-94 are constants, so a header for titles
// issued as Bradesco boletos still names Safra.
const TDescricaoRegistro& Header400() {
    // A constant's text has to fill its range exactly, hence the padding: COBRANCA has 8 letters
    // and gets 7 blanks for the 15 columns 12-26, and BANCO SAFRA has 11 characters and gets 4
    // blanks for columns 80-94. The sequence is the constant 000001 because the header opens the
    // file; the details take theirs from the number of lines already written.
    static const TDescricaoRegistro d(QStringLiteral("Safra 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 40, F::N, "código da empresa"},
                                       {41, 46, F::B},
                                       {47, 76, F::A, "nome da empresa"},
                                       {77, 79, F::K, "banco", "422"},
                                       {80, 94, F::K, "nome do banco", "BANCO SAFRA    "},
                                       {95, 100, F::A, "data de gravação"},
                                       {101, 391, F::B},
                                       {392, 394, F::N, "número da remessa"},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// One title per record. Column 140-142, the collecting bank, is a variable field, while 389-391,
// the issuing bank, is the constant 422: this is what lets a Bradesco boleto name 237 as collector
// and keep Safra as issuer in the same record.
const TDescricaoRegistro& Detalhe400() {
    // Columns 206-218 are alphanumeric, not numeric, because they hold one of two things: a rebate
    // of 13 digits, or a fine made of a 6-character date, a 4-digit rate and 000, which also adds
    // up to 13. Columns 106-107 likewise take either a third instruction or a number of protest
    // days, depending on the layout that fills them.
    static const TDescricaoRegistro d(QStringLiteral("Safra 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição da empresa"},
                                       {4, 17, F::N, "inscrição da empresa"},
                                       {18, 31, F::N, "código da empresa"},
                                       {32, 37, F::B},
                                       {38, 62, F::A, "uso da empresa"},
                                       {63, 71, F::N, "nosso número"},
                                       {72, 85, F::B},
                                       {86, 91, F::A, "data de juros"},
                                       {92, 101, F::B},
                                       {102, 104, F::K, "IOF e moeda", "000"},
                                       {105, 105, F::B},
                                       {106, 107, F::A, "terceira instrução"},
                                       {108, 108, F::A, "carteira"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::A, "banco cobrador"},
                                       {143, 147, F::E, "agência cobradora"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::A, "primeira instrução"},
                                       {159, 160, F::A, "segunda instrução"},
                                       {161, 173, F::N, "juros por dia"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::A, "abatimento ou multa"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "inscrição do pagador"},
                                       {235, 274, F::A, "nome do pagador"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 324, F::A, "bairro"},
                                       {325, 326, F::B},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 381, F::A, "avalista"},
                                       {382, 384, F::A, "dias para a baixa"},
                                       {385, 387, F::B},
                                       {388, 388, F::A, "tipo de desconto"},
                                       {389, 391, F::K, "banco emitente", "422"},
                                       {392, 394, F::N, "número da remessa"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// Closes the CNAB 400 file with the number of titles in 8 columns and their total value in 15. The
// remittance number sits in columns 392-394 and the sequence in 395-400, the same places as in the
// header and the detail, so the three records must be changed together if those columns move.
const TDescricaoRegistro& Trailer400() {
    static const TDescricaoRegistro d(QStringLiteral("Safra 400 trailer"), 400,
                                      {{1, 1, F::K, "registro", "9"},
                                       {2, 368, F::B},
                                       {369, 376, F::N, "títulos"},
                                       {377, 391, F::N, "valor total"},
                                       {392, 394, F::N, "número da remessa"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// First record of the CNAB 240 file. The list covers just part of the 240 columns; the remaining
// ones come from the FEBRABAN base for this kind of record.
const TDescricaoRegistro& HeaderArquivo240() {
    // The bank name has 15 characters and is padded with 15 blanks to fill columns 103-132. The
    // density is fixed text as well, zero included, to fill its five columns.
    static const TDescricaoRegistro d(
        QStringLiteral("Safra 240 header de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(
            DescricoesBase::TRegistroFebraban::HeaderArquivo,
            {{33, 52, F::D, "convênio"},
             {53, 57, F::E, "agência"},
             {58, 58, F::D, "dígito da agência"},
             {71, 71, F::D, "dígito da conta"},
             {103, 132, F::K, "nome do banco", "BANCO SAFRA S/A               "},
             {167, 171, F::K, "densidade", "01600"}}));
    return d;
}

// Opens the batch. The agreement, branch and check digit fields sit one column further right than
// in the file header (34-53 against 33-52 for the agreement), so positions cannot be copied from
// one header to the other.
const TDescricaoRegistro& HeaderLote240() {
    // The ten characters at 4-13 join several fields in one constant: batch 0001, record type 1,
    // operation R, service 01 and two blanks. With the batch number fixed here and in the segments
    // and the batch trailer, a file holds a single batch numbered 0001.
    static const TDescricaoRegistro d(QStringLiteral("Safra 240 header de lote"), 240,
                                      DescricoesBase::RegistroFebraban240(
                                          DescricoesBase::TRegistroFebraban::HeaderLote,
                                          {{4, 13, F::K, "lote, registro, operação e serviço", "00011R01  "},
                                           {34, 53, F::D, "convênio"},
                                           {54, 58, F::E, "agência"},
                                           {59, 59, F::D, "dígito da agência"},
                                           {72, 72, F::D, "dígito da conta"},
                                           {200, 207, F::A, "data do crédito"}}));
    return d;
}

// Main segment of a title: account, number, dates, values and instructions. It is described whole
// rather than through the FEBRABAN base, so its ranges alone must cover columns 1 to 240.
const TDescricaoRegistro& SegmentoP() {
    // The constant 00013 is batch 0001 followed by record type 3, the type shared by the three
    // segments. The movement at 16-17 is variable here, unlike in Q and R, because this segment is
    // written for every movement. Dates take 8 columns, against 6 in the CNAB 400 records.
    static const TDescricaoRegistro d(QStringLiteral("Safra 240 segmento P"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 8, F::K, "lote e registro", "00013"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 14, F::K, "segmento", "P"},
                                       {15, 15, F::B},
                                       {16, 17, F::A, "movimento"},
                                       {18, 22, F::E, "agência"},
                                       {23, 23, F::D, "dígito da agência"},
                                       {24, 35, F::N, "conta"},
                                       {36, 36, F::D, "dígito da conta"},
                                       {37, 37, F::B},
                                       {38, 57, F::A, "nosso número"},
                                       {58, 58, F::D, "carteira"},
                                       {59, 59, F::A, "forma de cadastramento"},
                                       {60, 60, F::A, "tipo de documento"},
                                       {61, 61, F::A, "emissão do boleto"},
                                       {62, 62, F::A, "distribuição do boleto"},
                                       {63, 77, F::A, "número do documento"},
                                       {78, 85, F::A, "vencimento"},
                                       {86, 100, F::N, "valor"},
                                       {101, 105, F::E, "agência cobradora"},
                                       {106, 106, F::B},
                                       {107, 108, F::A, "espécie"},
                                       {109, 109, F::A, "aceite"},
                                       {110, 117, F::A, "emissão"},
                                       {118, 118, F::A, "código de juros"},
                                       {119, 126, F::A, "data de juros"},
                                       {127, 141, F::N, "juros"},
                                       {142, 142, F::A, "código de desconto"},
                                       {143, 150, F::A, "data do desconto"},
                                       {151, 165, F::N, "desconto"},
                                       {166, 180, F::N, "IOF"},
                                       {181, 195, F::N, "abatimento"},
                                       {196, 220, F::A, "uso da empresa"},
                                       {221, 221, F::D, "código de protesto"},
                                       {222, 223, F::N, "prazo de protesto"},
                                       {224, 224, F::D, "código de baixa"},
                                       {225, 227, F::N, "prazo de baixa"},
                                       {228, 239, F::K, "moeda e contrato", "090000000000"},
                                       {240, 240, F::B}});
    return d;
}

// Payer and guarantor of the title whose segment P comes just before. It is described whole, like
// P.
const TDescricaoRegistro& SegmentoQ() {
    // Segment letter, blank and movement form one constant, Q 01, which holds because the
    // generator writes this segment only for movement 01. The postal code is split in two numeric
    // fields, 5 digits at 129-133 and 3 at 134-136.
    static const TDescricaoRegistro d(QStringLiteral("Safra 240 segmento Q"), 240,
                                      {{1, 3, F::N, "banco"},
                                       {4, 8, F::K, "lote e registro", "00013"},
                                       {9, 13, F::N, "sequência"},
                                       {14, 17, F::K, "segmento e movimento", "Q 01"},
                                       {18, 18, F::A, "tipo de inscrição do pagador"},
                                       {19, 33, F::N, "inscrição do pagador"},
                                       {34, 73, F::A, "nome do pagador"},
                                       {74, 113, F::A, "endereço"},
                                       {114, 128, F::A, "bairro"},
                                       {129, 133, F::N, "CEP"},
                                       {134, 136, F::N, "sufixo do CEP"},
                                       {137, 151, F::A, "cidade"},
                                       {152, 153, F::A, "UF"},
                                       {154, 154, F::A, "tipo de inscrição do avalista"},
                                       {155, 169, F::N, "inscrição do avalista"},
                                       {170, 209, F::A, "nome do avalista"},
                                       {210, 212, F::N, "banco correspondente"},
                                       {213, 232, F::A, "nosso número no correspondente"},
                                       {233, 240, F::B}});
    return d;
}

// Fine and messages of the title, written after Q and, like it, only for movement 01.
const TDescricaoRegistro& SegmentoR() {
    // The 48 zeros at 18-65 stand for two further discounts of 24 columns each, the size of the
    // discount block in segment P: 1 for the code, 8 for the date and 15 for the value. The
    // messages share one field of 80 columns, so the caller must pad the first to 40 for the
    // second to start at column 140.
    static const TDescricaoRegistro d(
        QStringLiteral("Safra 240 segmento R"), 240,
        {{1, 3, F::N, "banco"},
         {4, 8, F::K, "lote e registro", "00013"},
         {9, 13, F::N, "sequência"},
         {14, 17, F::K, "segmento e movimento", "R 01"},
         {18, 65, F::K, "descontos 2 e 3", "000000000000000000000000000000000000000000000000"},
         {66, 66, F::A, "código da multa"},
         {67, 74, F::A, "data da multa"},
         {75, 89, F::N, "multa"},
         {90, 99, F::B},
         {100, 179, F::A, "mensagens 3 e 4"},
         {180, 240, F::B}});
    return d;
}

// Closes the batch. Only the batch and record type are given here, batch 0001 and type 5; the
// batch number has to match the one in the batch header and the segments.
const TDescricaoRegistro& TrailerLote240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Safra 240 trailer de lote"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerLote,
                                            {{4, 8, F::K, "lote e registro", "00015"}}));
    return d;
}

// Closes the file. In CNAB 240 the file trailer uses batch 9999 with record type 9, hence the five
// nines.
const TDescricaoRegistro& TrailerArquivo240() {
    static const TDescricaoRegistro d(
        QStringLiteral("Safra 240 trailer de arquivo"), 240,
        DescricoesBase::RegistroFebraban240(DescricoesBase::TRegistroFebraban::TrailerArquivo,
                                            {{4, 8, F::K, "lote e registro", "99999"}}));
    return d;
}

// The pointers refer to static objects, so they stay valid after the list is gone and must not be
// deleted. Calling this builds any description that has not been used yet.
QList<const TDescricaoRegistro*> Todas400() {
    return {&Header400(), &Detalhe400(), &Trailer400()};
}

// Ownership is as in Todas400. A new 240 record has to be added here as well, since nothing
// registers it by itself.
QList<const TDescricaoRegistro*> Todas240() {
    return {&HeaderArquivo240(), &HeaderLote240(),  &SegmentoP(),        &SegmentoQ(),
            &SegmentoR(),        &TrailerLote240(), &TrailerArquivo240()};
}

} // namespace qelt::collection::DescricoesSafra
