/*
 * Describes Banco Pine's CNAB 400 lines as tables of positions, so the layout is data and not
 * string-building code. Every record accessor here builds one static table and hands out a
 * reference to it, and the list at the end gathers those same objects with the trailer from the
 * shared base descriptions. An entry gives the first and last position, the kind of field and,
 * except for blank runs, a label; constant fields also carry their literal text. The tables hold
 * layout alone, so the values of a title have to come from elsewhere.
 */
#include "collection/banks/pine/DescricoesPine.h"

#include "collection/DescricoesBase.h"

namespace qelt::collection::DescricoesPine {

using F = TFormatoCampo;

const TDescricaoRegistro& Header400() {
    // A function-local static is built on the first call, so it does not depend on the order in
    // which other files initialise theirs, and C++ makes that first call thread-safe. Positions
    // count from 1 and include both ends: 80 to 94 is fifteen characters, hence the five blanks
    // after the ten of "BANCO PINE".
    static const TDescricaoRegistro d(QStringLiteral("Pine 400 header"), 400,
                                      {{1, 11, F::K, "registro", "01REMESSA01"},
                                       {12, 26, F::K, "serviço", "COBRANCA       "},
                                       {27, 46, F::A, "código da empresa"},
                                       {47, 76, F::A, "nome do cedente"},
                                       {77, 79, F::K, "banco", "643"},
                                       {80, 94, F::K, "nome do banco", "BANCO PINE     "},
                                       {95, 100, F::A, "data"},
                                       {101, 394, F::B},
                                       {395, 400, F::K, "sequência", "000001"}});
    return d;
}

// The ranges follow one another from 1 to 400 without gap or overlap, so widening one field means
// moving those after it. Labels do not identify a field: "emissão" names both position 108 and the
// date at 151 to 156.
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Pine 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 37, F::A, "código da empresa"},
                                       {38, 62, F::A, "número do documento"},
                                       {63, 89, F::A, "nosso número"},
                                       {90, 90, F::A, "código da multa"},
                                       {91, 103, F::N, "multa"},
                                       {104, 105, F::N, "dias da multa"},
                                       {106, 107, F::B},
                                       {108, 108, F::A, "emissão"},
                                       {109, 110, F::A, "movimento"},
                                       {111, 120, F::A, "seu número"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::N, "banco"},
                                       {143, 147, F::K, "agência cobradora", "00000"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 158, F::N, "instrução 1"},
                                       {159, 160, F::N, "instrução 2"},
                                       {161, 173, F::N, "mora"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do pagador"},
                                       {221, 234, F::N, "CNPJ/CPF do pagador"},
                                       {235, 264, F::A, "nome do pagador"},
                                       {265, 274, F::B},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::A, "bairro"},
                                       {327, 334, F::D, "CEP"},
                                       {335, 349, F::A, "cidade"},
                                       {350, 351, F::A, "UF"},
                                       {352, 391, F::A, "mensagem ou avalista"},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::K, "zero", "0"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The whole of 3 to 347 is one text field of 345 characters. Any division into message lines must
// already be in the text placed there, because the table knows nothing of it.
const TDescricaoRegistro& Mensagens400() {
    static const TDescricaoRegistro d(QStringLiteral("Pine 400 mensagens"), 400,
                                      {{1, 2, F::K, "registro", "20"},
                                       {3, 347, F::A, "mensagens"},
                                       {348, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// There is no field for the guarantor's name in this record. The detail has the place labelled for
// it, at 352 to 391, which is shared with a message.
const TDescricaoRegistro& Avalista400() {
    static const TDescricaoRegistro d(QStringLiteral("Pine 400 avalista"), 400,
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

// Three invoice slots of eighty characters each: 2 to 81, 82 to 161 and 162 to 241. The rest is
// blank up to the sequence number.
const TDescricaoRegistro& NotasFiscais400() {
    static const TDescricaoRegistro d(QStringLiteral("Pine 400 notas fiscais"), 400,
                                      {{1, 1, F::K, "registro", "4"},
                                       {2, 81, F::A, "nota 1"},
                                       {82, 161, F::A, "nota 2"},
                                       {162, 241, F::A, "nota 3"},
                                       {242, 394, F::B},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The pointers refer to static objects, so they stay valid after the list is gone and must not be
// deleted. A record added to this file has to be added here too, or it will be absent from the
// list.
QList<const TDescricaoRegistro*> Todas() {
    return {&Header400(),   &Detalhe400(),      &Mensagens400(),
            &Avalista400(), &NotasFiscais400(), &DescricoesBase::Trailer400()};
}

} // namespace qelt::collection::DescricoesPine
