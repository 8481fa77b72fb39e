/*
 * Turns typed values into loose XML elements that the caller attaches to the document tree. Each
 * value is formatted and measured against its limits, and problems become lines in ListaDeAlertas
 * without stopping the element from being built. The CNPJ/CPF path picks a tag by digit count and
 * then goes through AddNode, so both share the same checks, options and default prefix. The
 * signature tree is built directly on the document and bypasses that prefix.
 */
#include "fiscal/core/xml/XmlWriter.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include <libxml/xmlsave.h>

namespace qelt::fiscal {

TVizeXmlWriter::TVizeXmlWriter() : document_(std::make_unique<TVizeXmlDocument>()) {
    // Output carries no XML declaration, and an empty element is written as a start and end tag
    // pair.
    document_->SaveOptions = XML_SAVE_NO_DECL | XML_SAVE_NO_EMPTY;
}

TVizeXmlWriter::~TVizeXmlWriter() = default;

// The same object comes back on each call, so settings changed through it hold for later AddNode
// and wAlerta calls.
TVizeXmlWriterOptions& TVizeXmlWriter::Opcoes() {
    if (!opcoes_) opcoes_ = CreateOptions();
    return *opcoes_;
}

std::unique_ptr<TVizeXmlNode> TVizeXmlWriter::CreateElement(const QString& AName, const QString& ANamespace,
                                                            const QString& APrefix) {
    // With PrefixoPadrao "ns", "CNPJ" becomes "ns:CNPJ"; APrefix is passed on separately.
    const QString nome = PrefixoPadrao.isEmpty() ? AName : PrefixoPadrao + u':' + AName;
    return document_->CreateElement(nome, ANamespace, APrefix);
}

// Gives null in three cases: a negative ocorrencias, validation-only mode, and an empty value
// whose ocorrencias is not 1.
std::unique_ptr<TVizeXmlNode> TVizeXmlWriter::AddNode(TpcnTipoCampo Tipo, const QString& ID,
                                                      const QString& TAG, int min, int max, int ocorrencias,
                                                      const QVariant& valor, const QString& Descricao,
                                                      bool ParseTextoXML, const QString& Atributo) {
    // A negative count switches the field off before any check, so it raises no alert either.
    if (ocorrencias < 0) return nullptr;
    TVizeXmlWriterOptions& o = Opcoes();
    const QString id = ID.trimmed();
    const QString tag = TAG.trimmed();
    const QString atributo = Atributo.trimmed();

    // The limits leave out the decimal separator, so both grow by one to make room for it: a max
    // of 15 accepts 16 characters. With SuprimirDecimais they stay as given.
    if (CasasDecimais(Tipo) >= 0 && !o.SuprimirDecimais) {
        ++min;
        ++max;
    }
    const TCampoFormatado f = FormatarCampo(Tipo, valor, min, ocorrencias, o.DecimalChar, o.SuprimirDecimais);
    for (const QString& alerta : f.Alertas)
        wAlerta(id, tag, Descricao, alerta);

    const QString texto = f.Vazio ? QString() : f.Texto;
    QString alerta;
    // Only ocorrencias 1 makes a field mandatory. The minimum is tested from two characters up:
    // with min 5, "abc" raises the alert and "a" does not.
    if (ocorrencias == 1 && f.Vazio && min > 0)
        alerta = QStringLiteral("Nenhum valor informado");
    else if (texto.size() >= 2 && texto.size() < min)
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (texto.size() > max) alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    // Adds the value as the caller gave it, not the formatted text, so the alert shows what to
    // look for in the source data.
    if (!alerta.isEmpty() && alerta != QLatin1String("Nenhum valor informado") && !f.Vazio)
        alerta += QLatin1String(" [") + ValorComoTexto(valor) + u']';
    // Called even with no alert, since wAlerta drops blank messages.
    wAlerta(id, tag, Descricao, alerta);

    // Comes after the alerts so that validation-only mode still collects them.
    if (o.SomenteValidar) return nullptr;
    // A mandatory field keeps its place as an empty element, without Atributo; an optional one is
    // left out.
    if (f.Vazio && ocorrencias == 1) return CreateElement(tag);
    if (f.Vazio) return nullptr;

    auto node = CreateElement(tag);
    node->SetContent(ParseTextoXML ? PrepararConteudoXml(texto, o.RetirarEspacos, o.RetirarAcentos,
                                                         o.QuebraLinha, true, false)
                                   : texto);
    if (!atributo.isEmpty()) {
        // Splits at the first "=", so later ones stay in the value: versao="2.00" gives name
        // versao and content 2.00. Without "=" the whole text is the name and the content is
        // empty.
        const qsizetype igual = atributo.indexOf(u'=');
        QString nome = igual < 0 ? atributo : atributo.left(igual);
        QString conteudo = igual < 0 ? QString() : atributo.mid(igual + 1);
        node->SetAttribute(nome.remove(u'"').trimmed(), conteudo.remove(u'"').trimmed());
    }
    return node;
}

std::unique_ptr<TVizeXmlNode> TVizeXmlWriter::AddNodeCNPJCPF(const QString& ID1, const QString& ID2,
                                                             const QString& CNPJCPF, bool obrigatorio,
                                                             bool PreencheZeros) {
    QString digitos = SomenteDigitos(CNPJCPF.trimmed());
    const int ocorrencias = obrigatorio ? 1 : 0;
    std::unique_ptr<TVizeXmlNode> node;
    // One to eleven digits mean CPF; none, or twelve and more, mean CNPJ.
    if (digitos.isEmpty() || digitos.size() > 11) {
        // An empty optional value stays empty so that AddNode leaves it out, while an empty
        // mandatory one becomes fourteen zeros. Padding never shortens: fifteen digits pass
        // through and meet the maximum of 14.
        if (PreencheZeros && digitos.size() != 14 && (obrigatorio || !digitos.isEmpty()))
            digitos = digitos.rightJustified(14, u'0');
        // A minimum of 0 keeps AddNode from reporting a short or missing number; the checks here
        // do that.
        node = AddNode(tcStr, ID1, QStringLiteral("CNPJ"), 0, 14, ocorrencias, digitos);
        if (!digitos.isEmpty() && !CNPJValido(digitos))
            wAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"));
    } else {
        // Restores leading zeros: 123456789 becomes 00123456789.
        if (PreencheZeros && digitos.size() != 11) digitos = digitos.rightJustified(11, u'0');
        node = AddNode(tcStr, ID2, QStringLiteral("CPF"), 0, 11, ocorrencias, digitos);
        if (!CPFValido(digitos))
            wAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
    }
    // Reached by lengths padding did not settle, such as 15 digits, or 12 when PreencheZeros is
    // off.
    if (digitos.size() != 0 && digitos.size() != 11 && digitos.size() != 14)
        wAlerta(ID1 + u'-' + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                QStringLiteral("Conteúdo inválido"));
    return node;
}

void TVizeXmlWriter::wAlerta(const QString& ID, const QString& TAG, const QString& Descricao,
                             const QString& Alerta) {
    // Lets callers pass an empty message without testing it first.
    if (Alerta.trimmed().isEmpty()) return;
    QString linha = Opcoes().FormatoAlerta;
    linha.replace(QLatin1String("%TAG%"), TAG);
    linha.replace(QLatin1String("%ID%"), ID);
    linha.replace(QLatin1String("%MSG%"), Alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), Descricao.trimmed());
    ListaDeAlertas << linha;
}

// Computes nothing: digest, signature value and certificate are copied from the given object. The
// order of the AddChild calls is the order XML Signature prescribes, so it must be kept.
std::unique_ptr<TVizeXmlNode> TVizeXmlWriter::GerarSignature(const TSignature& signature) {
    auto comAlgoritmo = [](TVizeXmlNode* pai, const char* nome, const char* algoritmo) {
        pai->AddChild(QLatin1String(nome))
            ->SetAttribute(QStringLiteral("Algorithm"), QLatin1String(algoritmo));
    };
    auto sig = document_->CreateElement(QStringLiteral("Signature"), QLatin1String(xmldsig::kNamespace));
    TVizeXmlNode* signedInfo = sig->AddChild(QStringLiteral("SignedInfo"));
    comAlgoritmo(signedInfo, "CanonicalizationMethod", xmldsig::kC14N);
    comAlgoritmo(signedInfo, "SignatureMethod", xmldsig::kRsaSha1);
    TVizeXmlNode* reference = signedInfo->AddChild(QStringLiteral("Reference"));
    reference->SetAttribute(QStringLiteral("URI"), signature.URI);
    TVizeXmlNode* transforms = reference->AddChild(QStringLiteral("Transforms"));
    // A verifier applies transforms in the listed order: the signature is taken out first, then
    // the rest is canonicalised.
    comAlgoritmo(transforms, "Transform", xmldsig::kEnveloped);
    comAlgoritmo(transforms, "Transform", xmldsig::kC14N);
    comAlgoritmo(reference, "DigestMethod", xmldsig::kSha1);
    reference->AddChild(QStringLiteral("DigestValue"))->SetContent(signature.DigestValue);
    sig->AddChild(QStringLiteral("SignatureValue"))->SetContent(signature.SignatureValue);
    // Each AddChild gives the new child, so the chain nests the elements and the content lands in
    // the innermost one.
    sig->AddChild(QStringLiteral("KeyInfo"))
        ->AddChild(QStringLiteral("X509Data"))
        ->AddChild(QStringLiteral("X509Certificate"))
        ->SetContent(signature.X509Certificate);
    return sig;
}

} // namespace qelt::fiscal
