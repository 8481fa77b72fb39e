// Sicredi CNAB 400 motive texts.
#include "collection/BoletoUtil.h"
#include "collection/banks/sicredi/BancoSicredi.h"

#include <map>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

using TGrupoSicredi400 = std::map<QString, const char*>;

// Numeric codes are kept with two digits, so "1" finds "01".
QString ChaveSicredi400(const QString& codigo) {
    // Only the success flag of toInt matters here; the parsed value is thrown away and the padding
    // works on the original text. Parsing is in base 10, so codes such as "A1", "C5" or "E1" fail
    // it and stay as they are, and so do the single letters "A" and "D". An empty code fails it
    // too and comes back empty, a key that no group holds.
    bool numerico = false;
    codigo.toInt(&numerico);
    // Letters are not changed in case, so "h4" does not find "H4".
    return numerico ? PadLeft(codigo, 2, u'0') : codigo;
}

// The map is built on the first call and shared by later ones, and C++ guarantees that this
// happens once even when threads race. The result is a const reference that stays valid until the
// program ends, so callers can keep iterators into it while they work.
const std::map<TVizeTipoOcorrencia, TGrupoSicredi400>& GruposSicredi400() {
    // The occurrence type has to pick the group before the motive code means anything, because the
    // same code has different texts: "08" is an invalid nosso número under toRetornoBaixaRejeitada
    // and a protest cost fee under toRetornoDebitoTarifas. Each text already starts with its own
    // code, so nothing is put in front of it later. Inner keys must have the form ChaveSicredi400
    // returns: two digits when numeric, otherwise exactly as the file gives them. If a key is
    // entered twice in one group, std::map keeps one entry and drops the other without an error.
    static const std::map<TVizeTipoOcorrencia, TGrupoSicredi400> grupos = {
        {toRetornoAbatimentoCancelado, {{u"00"_s, "00-Ocorrência aceita, abatimento cancelado"}}},
        {toRetornoAbatimentoConcedido, {{u"00"_s, "00-Ocorrência aceita, abatimento concedido"}}},
        {toRetornoAlteracaoDadosNovaEntrada, {{u"H4"_s, "H4-Alteração de Carteira"}}},
        {toRetornoBaixadoInstAgencia,
         {{u"00"_s, "00-Ocorrência aceita, baixado cfe. instruções na agência"},
          {u"14"_s, "14-Titulo protestado"}}},
        {toRetornoBaixadoViaArquivo,
         {{u"00"_s, "00-Ocorrência aceita, baixado automaticamente via arquivo"}}},
        {toRetornoEntradaRejeitaCEPIrregular, {{u"48"_s, "48-CEP irregular"}}},
        {toRetornoLiquidadoEmCartorio, {{u"00"_s, "00-Ocorrência aceita, liquidação em cartório"}}},
        {toRetornoOcorrenciasDoSacado, {{u"M2"_s, "M2-Não reconhecimento da dívida pelo sacado"}}},
        {toRetornoRecebimentoInstrucaoProtestar, {{u"A"_s, "A-Aceito"}, {u"D"_s, "D-Desprezado"}}},
        {toRetornoRecebimentoInstrucaoSustarProtesto,
         {{u"00"_s, "00-Ocorrência aceita, sustação de protesto"}}},
        {toRetornoRegistroConfirmado, {{u"00"_s, "00-Ocorrência aceita, entrada confirmada"}}},
        {toRetornoVencimentoAlterado, {{u"00"_s, "00-Ocorrência aceita, vencimento alterado"}}},
        {toRetornoIntensaoPagamento,
         {{u"H5"_s, "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"}}},
        {toRetornoExcusaoNegativacaoOutrosMotivos,
         {{u"N1"_s, "N1-Decurso de Prazo"},
          {u"N2"_s, "N2-Determinação Judicial"},
          {u"N3"_s, "N3-Solicitação de Empresa Conveniada"},
          {u"N4"_s, "N4-Devolução de Comunicado pelos Correios"},
          {u"N5"_s, "N5-Diversos"}}},
        {toRetornoOcorrenciaInfOutrosMotivos,
         {{u"N4"_s, "N4-Devolução de Comunicado pelos Correios"}, {u"N5"_s, "N5-Diversos"}}},
        {toRetornoEntradaEmCartorio,
         {{u"G2"_s, "G2-Título aceito: sem a assinatura do sacado"},
          {u"G3"_s, "G3-Título aceito: rasurado ou rasgado"},
          {u"G4"_s, "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
          {u"G6"_s, "G6-Título aceito: sem endosso ou cedente irregular"},
          {u"G7"_s, "G7-Título aceito: valor por extenso diferente do valor numérico"}}},
        {toRetornoBaixaRejeitada,
         {{u"00"_s, "00-Ocorrência aceita, baixa rejeitada"},
          {u"07"_s, "07-Agência\\Conta\\dígito inválidos"},
          {u"08"_s, "08-Nosso número inválido"},
          {u"10"_s, "10-Carteira inválida"},
          {u"15"_s, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
          {u"40"_s, "40-Título com ordem de protesto emitida"},
          {u"60"_s, "60-Movimento para título não cadastrado"},
          {u"A1"_s, "A1-Praça do sacado não cadastrada"},
          {u"C5"_s, "C5-Título rejeitado pela centralizadora"},
          {u"C6"_s, "C6-Título já liquidado"},
          {u"C7"_s, "C7-Título já baixado"}}},
        {toRetornoAlteracaoDadosRejeitados,
         {{u"01"_s, "01-Código do Banco inválido"},
          {u"05"_s, "05-Código da ocorrência não numérico"},
          {u"08"_s, "08-Nosso número inválido"},
          {u"15"_s, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
          {u"28"_s, "28-Não implementado"},
          {u"29"_s, "29-Valor do desconto maior/igual ao valor do título"},
          {u"33"_s, "33-Valor do abatimento inválido"},
          {u"34"_s, "34-Valor do abatimento maior/igual ao valor do título"},
          {u"38"_s, "38-Prazo para protesto inválido"},
          {u"39"_s, "39-Pedido de protesto não permitido para o título"},
          {u"40"_s, "40-Título com ordem de protesto emitido"},
          {u"60"_s, "60-Movimento para título não cadastrado"},
          {u"C5"_s, "C5-Título rejeitado pela centralizadora"},
          {u"C6"_s, "C6-Título já liquidado"},
          {u"C7"_s, "C7-Título já baixado"}}},
        {toRetornoDebitoTarifas,
         {{u"03"_s, "03-Tarifa de sustação"},
          {u"04"_s, "04-Tarifa de protesto"},
          {u"08"_s, "08-Tarifa de custas de protesto"},
          {u"A9"_s, "A9-Tarifa de manutenção de título vencido"},
          {u"B1"_s, "B1-Tarifa de baixa da carteira"},
          {u"B2"_s, "B2-Não implementado"},
          {u"B3"_s, "B3-Tarifa de registro de entrada do título"},
          {u"E1"_s, "E1-Não implementado"},
          {u"F5"_s, "F5-Tarifa de entrada na rede SICREDI"},
          {u"S4"_s, "S4-Tarifa de inclusão negativação"},
          {u"S5"_s, "S5-Tarifa de exclusão negativação"}}},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro,
         {{u"00"_s, "00-Ocorrência aceita, liquidação após baixa"},
          {u"A8"_s, "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
          {u"C6"_s, "C6-Título já liquidado"},
          {u"C7"_s, "C7-Título já baixado"},
          {u"H5"_s, "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
          {u"H6"_s, "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
          {u"H8"_s, "H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe"}}},
        {toRetornoLiquidado,
         {{u"00"_s, "00-Ocorrência aceita, liquidação normal"},
          {u"A8"_s, "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
          {u"C6"_s, "C6-Título já Liquidado"},
          {u"C7"_s, "C7-Título já baixado"},
          {u"H5"_s, "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
          {u"H6"_s, "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
          {u"H8"_s, "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
          {u"X0"_s, "X0-Pago com cheque"},
          {u"X1"_s, "X1-Regularização centralizadora - Rede Sicredi"},
          {u"X2"_s, "X2-Regularização centralizadora - Compensação"},
          {u"X3"_s, "X3-Regularização centralizadora - Banco correspondente"},
          {u"X4"_s, "X4-Regularização centralizadora - VLB Inferior - via Compensação"},
          {u"X5"_s, "X5-Regularização centralizadora - VLB Superior - via Compensação"},
          {u"X6"_s, "X6-Pago com cheque - bloqueado 24 horas"},
          {u"X7"_s, "X7-Pago com cheque - bloqueado 48 horas"},
          {u"X8"_s, "X8-Pago com cheque - bloqueado 72 horas"},
          {u"X9"_s, "X9-Pago com cheque - bloqueado 96 horas"},
          {u"XA"_s, "XA-Pago com cheque - bloqueado 120 horas"},
          {u"XB"_s, "XB-Pago com cheque - bloqueado 144 horas"}}},
        {toRetornoInstrucaoRejeitada,
         {{u"A3"_s, "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da "
                    "Coop./agência beneficiária"},
          {u"B8"_s, "B8-Percentual de multa inválido"},
          {u"C4"_s, "C4-Título ainda não foi confirmado pela centralizadora"},
          {u"D1"_s, "D1-Título dentro do prazo de vencimento (em dia)"},
          {u"G4"_s, "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
          {u"I9"_s, "I9-Não previsto no manual"},
          {u"L6"_s, "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
          {u"41"_s, "41-Pedido cancelamento/sustação sem instrução de protesto"}}},
        {toRetornoRegistroRecusado,
         {{u"A4"_s, "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo "
                    "Sacado e Emitente iguais)"},
          {u"C3"_s, "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido"},
          {u"F6"_s, "F6-Nosso número/Número da parcela fora de sequência - total de parcelas inválido"},
          {u"I9"_s, "I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
          {u"K7"_s, "K7-Sacado falecido"},
          {u"L7"_s, "L7-Não permitido cadastro de boleto com negativação automática e protesto automático "
                    "simultaneamente"},
          {u"D9"_s, "D9-Registro mensagem para título não cadastrado"},
          {u"63"_s, "63-Entrada para título já cadastrado"}}},
    };
    return grupos;
}

} // namespace

// The lookup has three results. A known type and code give the table's text, a known type with an
// unknown code gives "Outros Motivos", and a type without a group gives "Motivos não
// identificados". For toRetornoLiquidado, "0" becomes the key "00" and returns "00-Ocorrência
// aceita, liquidação normal", while "6" becomes "06", is not found and returns "06 - Outros
// Motivos".
QString TVizeBancoSicredi::Motivo400Sicredi(TVizeTipoOcorrencia tipo, const QString& codigo) {
    const QString chave = ChaveSicredi400(codigo);
    // The displayed code is padded whether or not it is numeric, unlike the key: "B" is searched
    // as "B" but shown as "0B", and an empty code is shown as "00". The text is prepared here
    // because two separate exits below return it.
    const QString naoIdentificados = PadLeft(codigo, 2, u'0') + u" - Motivos não identificados"_s;
    // These two types have no group in the map, so they are settled before it is searched. They
    // know the single code S1, and any other code gets the unidentified text. Adding a group for
    // either type to the map would have no effect while this test returns first.
    if (tipo == toRetornoEntradaNegativacaoRejeitada || tipo == toRetornoExclusaoNegativacaoRejeitada)
        return chave == u"S1" ? u"S1 – Rejeitado pela empresa de negativação parceira."_s : naoIdentificados;
    // Bound by reference; a plain auto would copy the whole nested map on every call.
    const auto& grupos = GruposSicredi400();
    // With find, a type that is absent stays absent and can be told apart from a type whose group
    // lacks the code. That difference decides between the two fallback texts.
    const auto grupo = grupos.find(tipo);
    if (grupo == grupos.end()) return naoIdentificados;
    // The search uses the normalised key, not the code as received, so "7" and "07" reach the same
    // entry.
    const auto texto = grupo->second.find(chave);
    // The table holds UTF-8 bytes, and its accented letters come out right only through fromUtf8.
    // The text is returned whole, with the code it already contains.
    if (texto != grupo->second.end()) return QString::fromUtf8(texto->second);
    // Reached only when the type has a group and the code is not in it. For
    // toRetornoInstrucaoRejeitada, "99" gives "99 - Outros Motivos".
    return PadLeft(codigo, 2, u'0') + u" - Outros Motivos"_s;
}

} // namespace qelt::collection
