/*
 * Builds the XML by appending text to ArquivoFormatoXML, so the order of the calls is the order of
 * the document, and nothing here checks that an opened group is closed. wGrupo and wCampo also
 * feed the TXT form: the group sets the current ID through gtNivel, and the fields after it fill
 * that record through gtCampo. The CNPJ and CPF methods choose type and limits and end in wCampo.
 * Broken rules go through wAlerta into ListaDeAlertas and do not stop the output. A TXT needs
 * gtAjustarRegistros after the last field and before SalvarArquivo, which does not call it.
 */
#include "fiscal/core/xml/Gerador.h"
#include "platform/os/GravacaoArquivo.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/Exception.h"

#include <QFile>

namespace qelt::fiscal {

// Items match by prefix, so "det" takes "detPag" as well as "det" with attributes. Empty parts
// must be skipped: every text starts with an empty item, so a list such as "|ide|" would match any
// tag.
bool TagNaLista(const QString& tag, const QString& lista) {
    // the items read in place: this runs twice for every group of a document
    for (const QStringView item : QStringView(lista).tokenize(u'|', Qt::SkipEmptyParts))
        if (tag.startsWith(item)) return true;
    return false;
}

// The level can fall below zero when closings or listed tags outnumber openings; qMax then gives
// no indentation.
QString TGerador::Identacao() const {
    return QString(qMax(0, Opcoes.TamanhoIdentacao * Opcoes.NivelIdentacao), u' ');
}

void TGerador::wGrupo(const QString& TAG, const QString& ID, bool Identar) {
    const bool fecha = TAG.startsWith(u'/');
    // The prefix goes after the slash: with prefix "ns:", "/ide" becomes "/ns:ide". Both ignore
    // lists are compared with the prefixed tag.
    const QString tag = fecha ? u'/' + Prefixo + TAG.mid(1) : Prefixo + TAG;

    // Closings pass here too: one without an ID clears IDNivel, and later fields find no TXT
    // record until a group sets it again. It must run before the attribute below, which fills the
    // record added here.
    gtNivel(ID);

    // The first attribute of a group also lands in the TXT record.
    if (tag.contains(QLatin1String("=\"")) || tag.contains(QLatin1String("= \""))) {
        // For infNFe versao="4.00" Id="x" the name is cut between the first space and the first
        // equals sign and the value between the first two quotes, giving versao and 4.00.
        const qsizetype espaco = tag.indexOf(u' ');
        const qsizetype igual = tag.indexOf(u'=');
        const qsizetype aspas1 = tag.indexOf(u'"');
        const qsizetype aspas2 = tag.indexOf(u'"', aspas1 + 1);
        if (espaco >= 0 && igual > espaco && aspas2 > aspas1)
            gtCampo(tag.mid(espaco + 1, igual - espaco - 1), tag.mid(aspas1 + 1, aspas2 - aspas1 - 1));
    }

    if (!TagNaLista(tag, IgnorarTagNivel)) {
        if (!fecha) {
            TagNivel += u'<' + tag + u'>';
        } else {
            const QString nome = tag.mid(1);
            if (nome == Prefixo + QLatin1String("det")) {
                // Searched without the closing bracket, so a det opened with attributes is found
                // too. Truncating also drops whatever was left open inside it.
                const qsizetype p = TagNivel.indexOf(u'<' + nome);
                if (p >= 0) TagNivel.truncate(p);
            } else {
                const QString entrada = u'<' + nome + u'>';
                const qsizetype p = TagNivel.indexOf(entrada);
                if (p >= 0) TagNivel.remove(p, entrada.size());
            }
        }
    }

    // A closing steps back before it is written and an opening steps forward after it, so both
    // stand in the same column.
    if (Identar && fecha) --Opcoes.NivelIdentacao;
    // An opening listed here at level 2 is written at level 1, and the increment below returns its
    // children to level 2.
    if (TagNaLista(tag, IgnorarTagIdentacao)) --Opcoes.NivelIdentacao;

    if (!Opcoes.SomenteValidar) {
        if (Opcoes.IdentarXML)
            ArquivoFormatoXML += Identacao() + u'<' + tag + QLatin1String(">\r\n");
        else
            ArquivoFormatoXML += u'<' + tag + u'>';
    }

    if (Identar && !fecha) ++Opcoes.NivelIdentacao;
}

void TGerador::wCampo(TpcnTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max,
                      int ocorrencias, const QVariant& valor, const QString& Descricao, bool ParseTextoXML,
                      const QString& Atributo) {
    // A negative count skips the field entirely, without alerts. With 1 an empty field is still
    // written as an empty element; with any other count it is left out.
    if (ocorrencias < 0) return;
    const QString id = ID.trimmed();
    const QString tag = Prefixo + TAG.trimmed();
    const QString atributo = Atributo.trimmed();

    // The decimal separator takes one position, so limits of 1 and 15 become 2 and 16. The raised
    // min also drives the zero filling in FormatarCampo.
    if (CasasDecimais(Tipo) >= 0 && !Opcoes.SuprimirDecimais) {
        ++min;
        ++max;
    }
    const TCampoFormatado f =
        FormatarCampo(Tipo, valor, min, ocorrencias, Opcoes.DecimalChar, Opcoes.SuprimirDecimais);
    for (const QString& alerta : f.Alertas)
        wAlerta(id, tag, Descricao, alerta);

    const QString texto = f.Vazio ? QString() : f.Texto;
    QString alerta;
    if (ocorrencias == 1 && f.Vazio && min > 0)
        alerta = QStringLiteral("Nenhum valor informado");
    else if (!texto.isEmpty() && texto.size() < min)
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    // Lengths are measured before escaping, so an ampersand counts as one character whatever it
    // becomes in the XML. This test comes last and replaces an earlier message.
    if (texto.size() > max) alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!alerta.isEmpty() && alerta != QLatin1String("Nenhum valor informado") && !f.Vazio)
        alerta += QLatin1String(" [") + ValorComoTexto(valor) + u']';
    wAlerta(id, tag, Descricao, alerta);

    if (Opcoes.SomenteValidar) return;
    // An omitted optional field is recorded as well: its empty text uses up the marker, which
    // otherwise would still be open when a later record of the same group gets its value.
    gtCampo(tag, texto);

    const QString comAtributo = atributo.isEmpty() ? tag : tag + u' ' + atributo;
    QString elemento;
    if (f.Vazio && ocorrencias == 1) {
        const QString inicio = Opcoes.IdentarXML ? tag : comAtributo;
        elemento = Opcoes.TagVaziaNoFormatoResumido ? u'<' + inicio + QLatin1String("/>")
                                                    : u'<' + inicio + QLatin1String("></") + tag + u'>';
    } else if (!f.Vazio || ocorrencias == 1) {
        // With ParseTextoXML false the text enters the document as it is, so the caller must pass
        // valid XML.
        const QString conteudo = ParseTextoXML
                                     ? PrepararConteudoXml(texto, Opcoes.RetirarEspacos,
                                                           Opcoes.RetirarAcentos, Opcoes.QuebraLinha, true)
                                     : texto;
        elemento = u'<' + comAtributo + u'>' + conteudo + QLatin1String("</") + tag + u'>';
    } else {
        return;
    }
    if (Opcoes.IdentarXML)
        ArquivoFormatoXML += Identacao() + elemento + QLatin1String("\r\n");
    else
        ArquivoFormatoXML += elemento;
}

void TGerador::wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio,
                             bool PreencheZeros) {
    QString digitos = SomenteDigitos(CNPJCPF.trimmed());
    const int ocorrencias = obrigatorio ? 1 : 0;
    // The digit count alone chooses the tag: none or more than 11 gives CNPJ, 1 to 11 gives CPF.
    // With PreencheZeros, 12 digits get two zeros in front, and a mandatory empty value becomes 14
    // zeros.
    if (digitos.isEmpty() || digitos.size() > 11) {
        if (PreencheZeros && digitos.size() != 14 && (obrigatorio || !digitos.isEmpty()))
            digitos = digitos.rightJustified(14, u'0');
        wCampo(tcStr, ID1, QStringLiteral("CNPJ"), 0, 14, ocorrencias, digitos);
        if (!digitos.isEmpty() && !CNPJValido(digitos))
            wAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"));
    } else {
        if (PreencheZeros && digitos.size() != 11) digitos = digitos.rightJustified(11, u'0');
        wCampo(tcStr, ID2, QStringLiteral("CPF"), 0, 11, ocorrencias, digitos);
        // No test for empty is needed, since this branch has at least one digit.
        if (!CPFValido(digitos))
            wAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
    }
    if (digitos.size() != 0 && digitos.size() != 11 && digitos.size() != 14)
        wAlerta(ID1 + u'-' + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                QStringLiteral("Conteúdo inválido"));
}

void TGerador::wCampoDocumento(const QString& ID, const QString& TAG, const QString& documento, int tamanho,
                               const QString& descricao, int cPais, bool obrigatorio) {
    // For other country codes the element is written empty even when not mandatory; limits of 0
    // keep that from raising an alert.
    if (cPais != 1058) {
        wCampo(tcStr, ID, TAG, 0, 0, 1, QString());
        return;
    }
    const QString digitos = SomenteDigitos(documento.trimmed());
    wCampo(tcEsp, ID, TAG, tamanho, tamanho, obrigatorio ? 1 : 0, digitos, descricao);
    // Any length other than 14 is checked as a CPF, so a new caller has to pass 14 or 11.
    const bool valido = tamanho == 14 ? CNPJValido(digitos) : CPFValido(digitos);
    if (!valido) wAlerta(ID, TAG, descricao, QStringLiteral("Conteúdo inválido"));
}

void TGerador::wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio) {
    wCampoDocumento(ID, QStringLiteral("CNPJ"), CNPJ, 14, QStringLiteral("CNPJ(MF)"), cPais, obrigatorio);
}

void TGerador::wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio) {
    wCampoDocumento(ID, QStringLiteral("CPF"), CPF, 11, QStringLiteral("CPF"), cPais, obrigatorio);
}

void TGerador::wAlerta(const QString& ID, const QString& TAG, const QString& Descricao,
                       const QString& Alerta) {
    // Callers pass their message without testing it; a blank one adds no line.
    if (Alerta.trimmed().isEmpty()) return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), TagNivel);
    linha.replace(QLatin1String("%TAG%"), TAG);
    linha.replace(QLatin1String("%ID%"), ID);
    linha.replace(QLatin1String("%MSG%"), Alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), Descricao.trimmed());
    ListaDeAlertas << linha;
}

void TGerador::wTexto(const QString& Texto) {
    ArquivoFormatoXML += Texto;
}

bool TGerador::SalvarArquivo(const QString& CaminhoArquivo, TpcnFormatoGravacao FormatoGravacao) {
    QString texto = FormatoGravacao == fgXML ? ArquivoFormatoXML : ArquivoFormatoTXT;
    // The TXT may hold lone CR ends from gtNivel and gtCampo or CR LF ends from
    // gtAjustarRegistros; all become one form before the split.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    // Text that ends in a break leaves an empty last item, which would be written as an extra
    // blank line.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QString saida;
    for (const QString& linha : linhas)
        saida += linha + QLatin1String("\r\n");

    os::GravarArquivo(CaminhoArquivo,
                      FormatoGravacao == fgXML ? saida.toUtf8() : br::CodificarWindows1252(saida));
    return true;
}

} // namespace qelt::fiscal
