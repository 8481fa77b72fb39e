/*
 * Fills the note's model from an INI, given as text or as a file name. The text is parsed once
 * into a TIniNFe, and the steps then read their sections from it in a fixed order, because later
 * ones use what earlier ones stored: the issuer step completes the identification with codes taken
 * from the issuer's section. Refusals leave by exception, so the model may then be partly filled.
 * ExigirGrupos turns on the checks for groups and keys that must be present.
 */
#include "fiscal/nfe/ini/NFeIniReader.h"

#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/SecoesIni.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"

namespace qelt::fiscal::nfe {

bool TNFeIniReader::LerIni(const QString& AIniString) {
    TIniNFe ini;
    ini.LerTexto(CarregarTextoIniNFe(AIniString));

    LerCamposIni(ini, QStringLiteral("infNFe"), CamposInfNFeIni(NFe.infNFe, VersaoDFToStr(VersaoDF)));
    // A note without its issuer, items or totals would read as one with an empty issuer, no
    // items or a total of zero: the file lost a group and is refused, naming it.
    if (ExigirGrupos && !ini.SectionExists(QStringLiteral("Emitente")) &&
        !ini.SectionExists(QStringLiteral("emit")))
        throw EVizeNFeException(QStringLiteral("INI da NF-e sem o grupo do emitente (seção [Emitente])"));
    if (ExigirGrupos && !ini.SectionExists(QStringLiteral("Total")))
        throw EVizeNFeException(QStringLiteral("INI da NF-e sem o grupo dos totais (seção [Total])"));
    // Must come before LerEmitente, which looks at the cMunFG read here and overwrites Ide.cUF.
    LerIde(ini);
    LerEmitente(ini);
    LerPartes(ini);
    LerItens(ini);
    // Can be asked only after LerItens, since it counts the items that were added.
    if (ExigirGrupos && NFe.Det.Count() == 0)
        throw EVizeNFeException(QStringLiteral("INI da NF-e sem itens (seções [Produto001] e seguintes)"));
    LerTotais(ini);
    return true;
}

void TNFeIniReader::LerIde(const TIniNFe& ini) {
    const QString secao = SecaoOuAliasIni(ini, QStringLiteral("Identificacao"), QStringLiteral("ide"));
    TCamposIni campos = CamposIdeIni(NFe.Ide);
    for (TCampoIni& c : campos) {
        // The reader's own tpEmis and Ambiente serve when the file lacks the key; a key that is
        // present goes to the setter instead.
        if (c.chave == QLatin1String("tpEmis")) c.padrao = QString::number(tpEmis);
        if (c.chave == QLatin1String("tpAmb")) c.padrao = TpAmbToStr(Ambiente);
        // dhEmi wins over dEmi, which wins over Emissao: the order of the older names.
    }
    LerCamposIni(ini, secao, campos);

    // Numbers stop at 999, the last that three digits can carry. The list ends at the first entry
    // with neither a Tipo nor one of the keys that reveal it.
    for (int i = 1; i < 1000; ++i) {
        const QString s = NomeListaIni(QStringLiteral("NFref"), i);
        auto valor = [&](const char* chave) {
            return ini.Valor(s, QLatin1String(chave)).value_or(QString());
        };
        QString tipo = valor("Tipo").toUpper();
        // Without Tipo the kind follows from the keys present, and the order matters: an entry
        // with both IE and CNPJ is taken as NFP, which it would not be if CNPJ were asked first.
        if (tipo.isEmpty()) {
            if (!valor("refNFe").isEmpty() || !valor("refNFeSig").isEmpty())
                tipo = QStringLiteral("NFE");
            else if (!valor("refCTe").isEmpty())
                tipo = QStringLiteral("CTE");
            else if (!valor("nECF").isEmpty())
                tipo = QStringLiteral("ECF");
            else if (!valor("IE").isEmpty())
                tipo = QStringLiteral("NFP");
            else if (!valor("CNPJ").isEmpty())
                tipo = QStringLiteral("NF");
            else
                break;
        }
        // The entry is created only once its kind is known, so the number that ends the list adds
        // nothing. The rows below are bound to this entry.
        TNFrefCollectionItem& r = *NFe.Ide.NFref.New();
        TCamposIni chaves = CamposIniNFe(CamposNFref(), r);
        if (tipo == QLatin1String("NFE") || tipo == QLatin1String("SAT")) {
            LerCamposIni(ini, s, {CampoIniDe(chaves, u"refNFe"), CampoIniDe(chaves, u"refNFeSig")});
        } else if (tipo == QLatin1String("NF")) {
            LerCamposIni(ini, s, CamposRefNFIni(r.RefNF));
        } else if (tipo == QLatin1String("NFP")) {
            LerCamposIni(ini, s, CamposRefNFPIni(r.RefNFP));
        } else if (tipo == QLatin1String("CTE")) {
            LerCamposIni(ini, s, {CampoIniDe(chaves, u"refCTe")});
        } else if (tipo == QLatin1String("ECF")) {
            LerCamposIni(ini, s, CamposRefECFIni(r.RefECF));
        }
    }
}

void TNFeIniReader::LerEmitente(const TIniNFe& ini) {
    const QString secao = SecaoOuAliasIni(ini, QStringLiteral("Emitente"), QStringLiteral("emit"));
    const TCamposIni campos = CamposEmitIni(NFe.Emit);
    // the issuer's CEP is written always, yet the layout lets it go
    if (ExigirGrupos) ExigirChavesIni(ini, secao, campos, {u"CEP"});
    LerCamposIni(ini, secao, campos);
    // Needs the address read just above. A negative code counts as 0.
    const int cUFPadrao = std::max(0, int(UFToCodigoUF(NFe.Emit.EnderEmit.UF)));
    // The section's own cUF wins; when it is absent or not an integer, the code derived from the
    // UF is used.
    NFe.Ide.cUF =
        int(InteiroIni(ini.Valor(secao, QStringLiteral("cUF")).value_or(QString())).value_or(cUFPadrao));
    // Fills the municipality only when the identification left it at 0: first from cMunFG of this
    // section, then CidadeCod, then the issuer's address. CidadeCod is asked only if cMunFG is
    // absent, and a value that is not an integer goes straight to the address.
    if (NFe.Ide.cMunFG == 0) {
        std::optional<QString> v = ini.Valor(secao, QStringLiteral("cMunFG"));
        if (!v) v = ini.Valor(secao, QStringLiteral("CidadeCod"));
        NFe.Ide.cMunFG = int(InteiroIni(v.value_or(QString())).value_or(NFe.Emit.EnderEmit.cMun));
    }
}

void TNFeIniReader::LerPartes(const TIniNFe& ini) {
    // This group is optional and read only when its CNPJ has a value, whereas the recipient below
    // is read without such a test.
    if (TemValorIni(ini, QStringLiteral("Avulsa"), QStringLiteral("CNPJ")))
        LerCamposIni(ini, QStringLiteral("Avulsa"), CamposAvulsaIni(NFe.Avulsa));
    LerCamposIni(ini, SecaoOuAliasIni(ini, QStringLiteral("Destinatario"), QStringLiteral("dest")),
                 CamposDestIni(NFe.Dest));
    // The street decides whether the place exists: with xLgr absent or empty, the other keys of
    // the section are not read.
    if (!ini.Valor(QStringLiteral("Retirada"), QStringLiteral("xLgr")).value_or(QString()).isEmpty())
        LerCamposIni(ini, QStringLiteral("Retirada"), CamposLocalIni(NFe.Retirada));
    if (!ini.Valor(QStringLiteral("Entrega"), QStringLiteral("xLgr")).value_or(QString()).isEmpty())
        LerCamposIni(ini, QStringLiteral("Entrega"), CamposLocalIni(NFe.Entrega));

    for (int i = 1; i < 1000; ++i) {
        QString doc;
        for (int largura : {3, 2}) {
            // The three-digit name is tried first, then the two-digit one: autXML001, then
            // autXML01. From 100 on the short name is left out, as 100 would be cut to "10" and
            // read entry 10 again.
            if (i >= (largura == 2 ? 100 : 1000)) continue;
            const QString s = NomeListaIni(QStringLiteral("autXML"), i, largura);
            QString v =
                ini.Valor(s, QStringLiteral("CNPJ"))
                    .value_or(ini.Valor(s, QStringLiteral("CPF"))
                                  .value_or(ini.Valor(s, QStringLiteral("CNPJCPF")).value_or(QString())));
            // Only the digits are kept, so punctuation does not matter, and a value without digits
            // counts as no document.
            v.removeIf([](QChar c) { return !c.isDigit(); });
            if (!v.isEmpty()) {
                doc = v;
                break;
            }
        }
        // The first number without a document under either width ends the list, so entries after a
        // gap are not read.
        if (doc.isEmpty()) break;
        NFe.autXML.New()->CNPJCPF = doc;
    }
}

} // namespace qelt::fiscal::nfe
