/*
 * Keeps at most one callable per document kind in a table shared by the whole process:
 * RegistraMarcaImportado fills or clears an entry, and MarcaImportado looks it up and runs it.
 */
#include "core/MarcasImportacao.h"

#include "platform/Exception.h"

#include <QHash>
#include <utility>

namespace qelt::core {

namespace {
QHash<TDocumentoImportado, TMarcaImportado>& Marcas() {
    // Built on first use, so it exists however early a registration comes.
    static QHash<TDocumentoImportado, TMarcaImportado> marcas;
    return marcas;
}
} // namespace

void RegistraMarcaImportado(TDocumentoImportado documento, TMarcaImportado marca) {
    // Registering a kind again replaces its earlier mark.
    if (marca)
        Marcas().insert(documento, std::move(marca));
    else
        Marcas().remove(documento);
}

void MarcaImportado(const TSessao& sessao, TDocumentoImportado documento, int codigo) {
    const auto it = Marcas().constFind(documento);
    if (it == Marcas().cend())
        throw Exception(
            documento == TDocumentoImportado::Orcamento
                ? QStringLiteral("Os orçamentos não estão disponíveis para marcar o importado.")
                : QStringLiteral("As ordens de serviço não estão disponíveis para marcar a importada."));
    (*it)(sessao, codigo);
}

} // namespace qelt::core
