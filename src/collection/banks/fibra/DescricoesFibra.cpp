/*
 * Lays out the 400 positions of Fibra's detail record as a table: first and last position, format,
 * name and, for F::K columns, the constant text. The columns run in order from 1 to 400 without
 * gap or overlap, so widening one means moving its neighbours. The table holds no title data;
 * BancoFibra.cpp forms the values, and its formatting has to suit the widths given here.
 */
#include "collection/banks/fibra/DescricoesFibra.h"

namespace qelt::collection::DescricoesFibra {

using F = TFormatoCampo;

// Both ends of a range are included: 63 to 72 holds the ten digits of the nosso número and 73 its
// digit. Each F::K text is exactly as long as its range, such as the 13 zeros in 74 to 86, and has
// to stay so when a range changes. The carteira has the single position 108, which is why the
// remittance code cuts it to one character. The static is built on the first call and kept until
// the program ends, so callers can hold the reference and share one copy.
const TDescricaoRegistro& Detalhe400() {
    static const TDescricaoRegistro d(QStringLiteral("Fibra 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 3, F::A, "tipo de inscrição"},
                                       {4, 17, F::N, "CNPJ/CPF"},
                                       {18, 37, F::A, "código da empresa"},
                                       {38, 62, F::A, "uso da empresa"},
                                       {63, 72, F::N, "nosso número"},
                                       {73, 73, F::A, "dígito do nosso número"},
                                       {74, 86, F::K, "nosso número do correspondente", "0000000000000"},
                                       {87, 89, F::B},
                                       {90, 90, F::A, "código da multa"},
                                       {91, 103, F::N, "multa"},
                                       {104, 105, F::N, "dias da multa"},
                                       {106, 107, F::B},
                                       {108, 108, F::A, "carteira"},
                                       {109, 110, F::A, "ocorrência"},
                                       {111, 120, F::A, "seu número"},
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
                                       {352, 381, F::A, "sacador/avalista"},
                                       {382, 391, F::B},
                                       {392, 393, F::N, "dias de protesto"},
                                       {394, 394, F::K, "moeda", "0"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

} // namespace qelt::collection::DescricoesFibra
