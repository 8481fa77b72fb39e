/*
 * Describes Sofisa's remittance records as tables of fields, each with its first and last
 * position, its kind, a name and, for kind K, the constant text. Positions count from 1 and
 * include both ends; the fields follow one another without a gap, and the last one ends at the
 * record's length. Both arrangements share the header and the message record and differ in the
 * detail. Each table is a function static, built on the first call and kept until the program
 * ends, which is why the lists at the end can hand out plain pointers.
 */
#include "collection/banks/sofisa/DescricoesSofisa.h"

namespace qelt::collection::DescricoesSofisa {

using F = TFormatoCampo;

const TDescricaoRegistro& Header400() {
    // The constants fill their fields exactly: COBRANCA has 8 letters and 7 spaces for the 15
    // positions from 12 to 26, so the spaces must stay. The bank is 637 in both arrangements,
    // while the details carry 341 or 033. The sequence is fixed at 000001, so this record can only
    // be the first of a file, and the count goes on from 2 in the records after it.
    static const TDescricaoRegistro d(QStringLiteral("Sofisa 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 46, F::A, "código de transmissão"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::K, "banco", "637"},
                                       {80, 94, F::K, "nome do banco", "BANCO SOFISA SA"},
                                       {95, 100, F::A, "data"},
                                       {101, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

const TDescricaoRegistro& DetalheItau444() {
    // The record has 444 positions, but the sequence stays at 395 to 400, as in the header and the
    // message record; the 44 digits of the NF-e key come after it. What sets this detail apart
    // from Santander's: nosso número is one field of 13 digits, the carteira is always 4, the
    // collecting agency is all zeros, the second instruction can be filled and 352 to 381 repeat
    // the payer's name. Moving one field means moving its neighbours, since no position may be
    // left out or used twice.
    static const TDescricaoRegistro d(QStringLiteral("Sofisa via Itaú 444 detalhe"), 444,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 37, F::A, "código de transmissão"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 73, F::K, "zeros", "00000000000"},
                                       {74, 86, F::N, "nosso número"},
                                       {87, 89, F::B},
                                       {90, 90, F::A, "código da multa"},
                                       {91, 103, F::N, "multa"},
                                       {104, 105, F::A, "dias da multa"},
                                       {106, 107, F::B},
                                       {108, 108, F::K, "carteira", "4"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "341"},
                                       {143, 147, F::K, "agência cobradora", "00000"},
                                       {148, 149, F::D, "espécie"},
                                       {150, 150, F::K, "aceite", "N"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 274, F::A, "nome do sacado"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 381, F::A, "nome do sacado (2)"},
                                       {382, 391, F::B},
                                       {392, 393, F::A, "dias de protesto"},
                                       {394, 394, F::K, "zero", "0"},
                                       {395, 400, F::N, "sequência"},
                                       {401, 444, F::N, "chave da NF-e"}});
    return d;
}

const TDescricaoRegistro& Mensagem400() {
    // Five messages of 69 characters each: the first starts at 3 and 3 + 5 x 69 = 348, where the
    // blanks begin. The record is 400 long even though the detail it goes with has 444. Its
    // sequence is at the same positions as in the other records, so that one count runs through
    // the whole file.
    static const TDescricaoRegistro d(QStringLiteral("Sofisa 400 mensagens (2)"), 400,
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

const TDescricaoRegistro& DetalheSantander444() {
    // Nosso número takes 12 digits here, with its check digit apart at 86, so the two together
    // cover the same 74 to 86 as Itaú's single field. The carteira and the collecting agency vary
    // with the title, the second instruction is fixed at 00, so only one can be sent, and 352 to
    // 381 take the guarantor or the assignor. The other fields match DetalheItau444 position by
    // position, so a change to the common layout has to be made in both tables.
    static const TDescricaoRegistro d(QStringLiteral("Sofisa via Santander 444 detalhe"), 444,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 37, F::A, "código de transmissão"},
                                       {38, 62, F::A, "seu número"},
                                       {63, 73, F::K, "zeros", "00000000000"},
                                       {74, 85, F::N, "nosso número"},
                                       {86, 86, F::A, "dígito do nosso número"},
                                       {87, 89, F::B},
                                       {90, 90, F::A, "código da multa"},
                                       {91, 103, F::N, "multa"},
                                       {104, 105, F::A, "dias da multa"},
                                       {106, 107, F::B},
                                       {108, 108, F::A, "carteira"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco", "033"},
                                       {143, 147, F::N, "agência cobradora"},
                                       {148, 149, F::D, "espécie"},
                                       {150, 150, F::K, "aceite", "N"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::K, "instrução 2", "00"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 274, F::A, "nome do sacado"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 381, F::A, "avalista ou cedente"},
                                       {382, 391, F::B},
                                       {392, 393, F::A, "dias de protesto"},
                                       {394, 394, F::K, "zero", "0"},
                                       {395, 400, F::N, "sequência"},
                                       {401, 444, F::N, "chave da NF-e"}});
    return d;
}

QList<const TDescricaoRegistro*> TodasSantander() {
    // In the order of a file: header, detail, then the message that may follow it. The pointers
    // are to statics and must not be deleted.
    return {&Header400(), &DetalheSantander444(), &Mensagem400()};
}

QList<const TDescricaoRegistro*> TodasItau() {
    // Differs from TodasSantander only in the detail; the header and message pointers are the very
    // same objects.
    return {&Header400(), &DetalheItau444(), &Mensagem400()};
}

} // namespace qelt::collection::DescricoesSofisa
