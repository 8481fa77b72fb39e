// The service-address table look-up and the schema file search of TVizeDFe.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/webservices/DFeComponente.h"

#include <QDir>
#include <algorithm>

namespace qelt::fiscal {

void TVizeDFe::CarregarIniParams(bool SeNaoCarregado) {
    // With false the table is filled again, yet LerParams runs just while Params is empty, so text
    // already held there is reused.
    if (SeNaoCarregado && iniParamsCarregado_) return;
    TWebServicesConf& ws = configuracoes_->WebServices();
    if (ws.Params.isEmpty()) ws.LerParams();
    iniParams_.Carregar(ws.Params);
    iniParamsCarregado_ = true;
}

// Finds the value of a service whose keys end in a version. Versao goes in as the version wanted
// and comes out as the one found: with keys for 3.10 and 4.00, a request for 4.00 hits the exact
// key, one for 3.50 takes 3.10, and one for 2.00 falls back to the key without a version and sets
// Versao to 0. A missing section returns empty text and leaves Versao alone.
QString TVizeDFe::LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico,
                                          double& Versao) {
    const double pedida = Versao;
    CarregarIniParams(true);
    if (!iniParams_.SectionExists(NomeSessao)) return {};

    const QString base = (NomeServico + u'_').toUpper();
    QString chave;
    double achada = 0;
    const QString exata = base + VersaoToStr(pedida);
    if (pedida > 0 && !iniParams_.ReadString(NomeSessao, exata).isEmpty()) {
        chave = exata;
        achada = pedida;
    } else {
        for (const QString& k : iniParams_.ReadSection(NomeSessao)) {
            // Both sides are in upper case, so the key's own case doesn't matter; chave keeps the
            // original spelling for the read.
            const QString ku = k.toUpper();
            if (!ku.startsWith(base)) continue;
            const double v = StrToVersao(ku.mid(base.size()));
            if (v > 0 && v > achada && v <= pedida) {
                achada = v;
                chave = k;
            }
        }
    }
    Versao = achada;
    if (achada > 0) return iniParams_.ReadString(NomeSessao, chave);
    return iniParams_.ReadString(NomeSessao, NomeServico);
}

// Resolves the address, service name and SOAP action of one service. The section name joins model,
// UF and environment: "NFe", "SP" and taProducao give NFe_SP_P. While a section has no address,
// its Usar key names the section to try next. Versao is written last, so it keeps the caller's
// value when an error is thrown or no version is found.
void TVizeDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                  const QString& NomeServico, double& Versao, QString& URL, QString& Servico,
                                  QString& SoapAction) {
    if (ModeloDFe.isEmpty()) throw EVizeDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (UF.isEmpty()) throw EVizeDFeException(QStringLiteral("UF não pode ser vazia"));
    CarregarIniParams(true);

    QString secao = ModeloDFe + u'_' + UF + u'_' + (TipoAmbiente == taProducao ? u'P' : u'H');
    const double pedida = Versao;
    double trabalho = pedida;
    auto procurar = [&] {
        // The version found by one look-up is the upper limit for the next: an address found at
        // 3.10 keeps the service name at 3.10 or lower.
        URL = LerServicoChaveDeParams(secao, NomeServico, trabalho);
        Servico = LerServicoChaveDeParams(iniParams_.ReadString(secao, QStringLiteral("WSDL")), NomeServico,
                                          trabalho);
        SoapAction = LerServicoChaveDeParams(iniParams_.ReadString(secao, QStringLiteral("SoapAction")),
                                             NomeServico, trabalho);
    };
    procurar();

    const QString arquivo = configuracoes_->WebServices().ResourceName;
    QStringList visitadas;
    while (URL.isEmpty()) {
        // With A pointing to B and B back to A, the third pass finds A in the list and throws
        // instead of looping for ever.
        if (visitadas.contains(secao, Qt::CaseInsensitive))
            throw EVizeDFeException(
                QStringLiteral("Redirecionamento circular detectado: Sessão \"%1\" no arquivo \"%2\"")
                    .arg(secao, arquivo));
        visitadas << secao;
        if (!iniParams_.SectionExists(secao))
            throw EVizeDFeException(
                QStringLiteral("Sessão \"%1\", não encontrada no arquivo \"%2\"").arg(secao, arquivo));
        const QString usar = iniParams_.ReadString(secao, QStringLiteral("Usar"));
        if (usar.isEmpty())
            throw EVizeDFeException(
                QStringLiteral("URL para o serviço \"%1\" não encontrada na sessão \"%2\" no arquivo \"%3\"")
                    .arg(NomeServico, secao, arquivo));
        secao = usar;
        // The failed try may have set trabalho to 0, so the next section starts from the version
        // first asked for.
        trabalho = pedida;
        procurar();
    }

    const QString schema = GetNomeSchema(NomeServico);
    if (!schema.isEmpty()) {
        // The schema search starts from the version asked for, not the one found with the address,
        // and its result wins if above 0. An exception from it ends the call even though the
        // address was found.
        double versaoSchema = pedida;
        ProcurarArquivoSchema(schema, versaoSchema);
        if (versaoSchema > 0) trabalho = versaoSchema;
    }
    if (trabalho > 0) Versao = trabalho;
}

void TVizeDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                  const QString& NomeServico, double& Versao, QString& URL) {
    QString servico, soapAction;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, soapAction);
}

double TVizeDFe::LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                   const QString& NomeServico, double VersaoBase) {
    QString url;
    // VersaoBase is a copy, so the version found lands in it and not in the caller's variable.
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase, url);
    return VersaoBase;
}

QString TVizeDFe::LerURLDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                 const QString& NomeServico, double VersaoBase) {
    QString url;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase, url);
    return url;
}

QString TVizeDFe::GetNomeSchema(const QString&) const {
    return {};
}

QString TVizeDFe::ExtrairVersaoSchema(const QString& NomeArquivo) const {
    // Takes what stands between "_v" and ".xsd": nfe_v4.00.xsd gives 4.00. Without "_v" the result
    // is empty, which StrToVersao reads as 0.
    const qsizetype ini = NomeArquivo.indexOf(separadorVersao_, 0, Qt::CaseInsensitive);
    if (ini < 0) return {};
    const qsizetype p = ini + separadorVersao_.size();
    const qsizetype fim = NomeArquivo.indexOf(QLatin1String(".xsd"), p, Qt::CaseInsensitive);
    return fim < 0 ? NomeArquivo.mid(p) : NomeArquivo.mid(p, fim - p);
}

QString TVizeDFe::VersaoToStr(double Versao) const {
    // Two decimals give the form used in the searches: 4 becomes "4.00" and 3.1 becomes "3.10".
    return Versao > 0 ? QString::number(Versao, 'f', 2) : QString();
}

double TVizeDFe::StrToVersao(const QString& Versao) const {
    QString t = Versao.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // 0 stands for no version, and the searches pass over entries that give it.
    return ok ? v : 0;
}

// File names are compared without regard to case: the published packages mix cases and
// the file system here tells them apart.
QString TVizeDFe::ProcurarArquivoSchema(const QString& NomeSchema, double& Versao) {
    // Versao is also a result: with files for 3.10 and 4.00, asking for 3.50 returns the 3.10 file
    // and sets Versao to 3.10. An exact match leaves it as it was; no match sets it to 0. With 0
    // passed in, just the name without a version is tried.
    if (NomeSchema.isEmpty()) return {};
    const QString pasta = configuracoes_->Arquivos().PathSchemas();
    // The names are kept between calls and read anew when the configured folder changes; files
    // added later to the same folder aren't seen.
    if (pasta != pastaSchemas_) {
        schemas_.clear();
        pastaSchemas_ = pasta;
    }
    if (schemas_.isEmpty()) {
        if (!QDir(pasta).exists())
            throw EVizeDFeException(
                QStringLiteral(
                    "Pasta de Schemas não encontrada: \r\n%1\r\nVerifique a pasta dos arquivos XSD "
                    "nas configurações ou instale o pacote de Schemas.")
                    .arg(QDir::toNativeSeparators(pasta)));
        const QStringList todos = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
        for (const QString& n : todos)
            if (n.endsWith(QLatin1String(".xsd"), Qt::CaseInsensitive)) schemas_ << n;
        // Sorted so that a choice between equal versions doesn't depend on the listing order: the
        // first one wins.
        std::sort(schemas_.begin(), schemas_.end());
        if (schemas_.isEmpty())
            throw EVizeDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") +
                                    pasta);
    }

    const QString procurado = Versao != 0 ? NomeSchema + separadorVersao_ + VersaoToStr(Versao) + ".xsd"
                                          : NomeSchema + QStringLiteral(".xsd");
    QString resultado;
    for (const QString& n : schemas_)
        if (n.compare(procurado, Qt::CaseInsensitive) == 0) {
            resultado = n;
            break;
        }
    if (resultado.isEmpty()) {
        double achada = 0;
        if (Versao > 0) {
            const QString prefixo = NomeSchema + separadorVersao_;
            for (const QString& n : schemas_) {
                if (!n.startsWith(prefixo, Qt::CaseInsensitive)) continue;
                const double v = StrToVersao(ExtrairVersaoSchema(n));
                if (v > 0 && v > achada && v <= Versao) {
                    achada = v;
                    resultado = n;
                }
            }
        }
        Versao = achada;
    }
    // Folder and name are joined without a separator, so PathSchemas has to end in one.
    return resultado.isEmpty() ? QString() : pasta + resultado;
}

} // namespace qelt::fiscal
