#include "collection/banks/brasil/MotivosBancoBrasil.h"

#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"

namespace qelt::collection::motivos_bb {

QString Buscar(const std::vector<TCodigoTexto>& tabela, int motivo) {
    const char* texto = TextosDados::Texto(tabela, motivo);
    return texto ? QString::fromUtf8(texto) : QString();
}

const std::vector<TCodigoTexto>& kLiquidacao240() {
    return TextosDados::Textos(u"brasil", u"kLiquidacao240Linhas");
}

// The "09" exclusion refusal is filed under its own number.
const std::vector<TCodigoTexto>& kExclusaoNegativacao() {
    return TextosDados::Textos(u"brasil", u"kExclusaoNegativacaoLinhas");
}

const std::vector<TCodigoTexto>& kInclusaoNegativacao() {
    return TextosDados::Textos(u"brasil", u"kInclusaoNegativacaoLinhas");
}

const std::vector<TCodigoTexto>& kTarifas240() {
    return TextosCNAB::Tarifas240();
}

const std::vector<TCodigoTexto>& kRecusa240() {
    return TextosDados::Textos(u"brasil", u"kRecusa240Linhas");
}

const std::vector<TCodigoTexto>& kBaixa240() {
    return TextosCNAB::BancoBrasilBaixas240();
}

const std::vector<TCodigoTexto>& kConfirmacao240() {
    return TextosDados::Textos(u"brasil", u"kConfirmacao240Linhas");
}

const std::vector<TCodigoTexto>& kLiquidacao400() {
    return TextosDados::Textos(u"brasil", u"kLiquidacao400Linhas");
}

const std::vector<TCodigoTexto>& kRecusa400() {
    return TextosCNAB::BancoBrasilRecusas400();
}

const std::vector<TCodigoTexto>& kTipoCobranca400() {
    return TextosDados::Textos(u"brasil", u"kTipoCobranca400Linhas");
}

} // namespace qelt::collection::motivos_bb
