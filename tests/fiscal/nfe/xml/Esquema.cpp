/*
 * Gives the tests an XML schema check and the paths of the schemas to check against, the current
 * ones from the installed package and the earlier ones from the shared folder.
 */
#include "Esquema.h"

#include "fiscal/core/EsquemaXsd.h"
#include "support/Paths.h"

namespace qelt::test {

::testing::AssertionResult ValidoNoEsquema(const QByteArray& xml, const QString& esquema) {
    return ValidoNoArquivoXsd(xml, esquema, QStringLiteral("nota"));
}

QString EsquemaNFe() {
    return InstalledSchema(QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd"));
}

QString EsquemaNFeReforma() {
    // Same file as EsquemaNFe, so both names move together when the package changes.
    return InstalledSchema(QStringLiteral("PL_010b_V1.30/nfe_v4.00.xsd"));
}

QString EsquemaNFeAnterior() {
    return SharedFile(QStringLiteral("schemas/PL_009_V4/nfe_v4.00.xsd"));
}

QString EsquemaProcNFeAnterior() {
    return SharedFile(QStringLiteral("schemas/PL_009_V4/procNFe_v4.00.xsd"));
}

QString EsquemaProcNFe() {
    return InstalledSchema(QStringLiteral("PL_010b_V1.30/procNFe_v4.00.xsd"));
}

} // namespace qelt::test
