/*
 * Builds the web-service settings with their owned parts in place, so the accessors have objects
 * to return from the start, and resets the query filter between uses.
 */
#include "collection/WebService.h"

namespace qelt::collection {

void TVizeArquivos::Assign(const TVizeArquivos& source) {
    LogNivel = source.LogNivel;
    PathGravarRegistro = source.PathGravarRegistro;
    NomeArquivoLog = source.NomeArquivoLog;
}

TVizeBoletoWSFiltroConsulta::TVizeBoletoWSFiltroConsulta()
    : dataVencimento(std::make_unique<TVizeDataPeriodo>()),
      dataRegistro(std::make_unique<TVizeDataPeriodo>()),
      dataMovimento(std::make_unique<TVizeDataPeriodo>()) {}

void TVizeBoletoWSFiltroConsulta::Clear() {
    for (TVizeDataPeriodo* periodo : {dataVencimento.get(), dataRegistro.get(), dataMovimento.get()}) {
        // The periods are public pointers that a caller may have emptied; a null one is skipped,
        // not created again.
        if (!periodo) continue;
        periodo->DataInicio = QDate();
        periodo->DataFinal = QDate();
    }
    contaCaucao = 0;
    cnpjCpfPagador.clear();
    indicadorSituacao = isbNenhum;
    codigoEstadoTituloCobranca = 0;
    boletoVencido = ibvNenhum;
    indiceContinuidade = 0;
    modalidadeCobranca = 0;
    carteira = 0;
}

TVizeWebService::TVizeWebService() : fFiltro(std::make_unique<TVizeBoletoWSFiltroConsulta>()) {}

// Bytes set here displace the file name, even when they are empty. Assigning ArquivoCRT afterwards
// leaves the bytes in place.
void TVizeWebService::SetCertificado(const QByteArray& value) {
    fCertificado = value;
    ArquivoCRT.clear();
}

void TVizeWebService::SetChavePrivada(const QByteArray& value) {
    fChavePrivada = value;
    ArquivoKEY.clear();
}

// This base version only throws; a class that sends must override it.
bool TVizeWebService::Enviar() {
    throw EVizeBoleto(QStringLiteral("Método Enviar não implementado no VIZeBoleto!"));
}

TConfiguracoes::TConfiguracoes()
    : fArquivos(std::make_unique<TVizeArquivos>()), fWebService(std::make_unique<TVizeWebService>()) {}

} // namespace qelt::collection
