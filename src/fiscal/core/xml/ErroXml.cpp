/*
 * Puts an error reported by libxml2 into a Portuguese sentence for the user. DescreveErroXml takes
 * the error structure and chooses the route: a schema complaint with a message goes to
 * MensagemEsquemaEmPortugues, anything else to porCodigo, which picks a fixed sentence by error
 * code. The line number, when known, is added at the end. The functions only read the structure
 * and return strings of their own, so the result outlives the error.
 */
#include "fiscal/core/xml/ErroXml.h"

#include "fiscal/core/xml/MensagemEsquema.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

namespace qelt::fiscal {

namespace {

// libxml2 leaves its string fields null when it has nothing to say, and fromUtf8 turns its bytes
// into a QString.
QString texto(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// The element a schema's complaint is about.
QString elemento(const xmlError& e) {
    const auto* no = static_cast<const xmlNode*>(e.node);
    // An error may come without a node, or with a node that has no name; the sentence then has an
    // empty place where the element would be.
    return no && no->name ? "<" + QString::fromUtf8(reinterpret_cast<const char*>(no->name)) + ">"
                          : QString();
}

// str1 holds the tag or name most reasons are about.
QString porCodigo(const xmlError& e) {
    const QString nome = texto(e.str1);
    // The leading space belongs to the tag, so a sentence written as "a tag%1 aberta" reads well
    // both with a name and without one.
    const QString tag = nome.isEmpty() ? QString() : " <" + nome + ">";
    switch (e.code) {
    // DescreveErroXml brings schema codes here only when the error has no message or comes under
    // another domain, so these sentences name the element but not the value or what was expected.
    case XML_SCHEMAV_ELEMENT_CONTENT:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
        return QString::fromUtf8(
                   "o elemento %1 não é o que o schema espera nesse lugar (falta um elemento antes "
                   "dele ou ele está fora de ordem)")
            .arg(elemento(e));
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2:
        return QString::fromUtf8("o elemento %1 tem um atributo a mais ou a menos").arg(elemento(e));
    case XML_SCHEMAV_CVC_ELT_1:
        return QString::fromUtf8("o elemento %1 não é o elemento raiz que o schema define").arg(elemento(e));
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
    case XML_SCHEMAV_CVC_PATTERN_VALID:
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
        return QString::fromUtf8("o valor de %1 não tem o formato que o schema admite").arg(elemento(e));
    case XML_SCHEMAV_CVC_LENGTH_VALID:
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        return QString::fromUtf8("o valor de %1 tem um tamanho que o schema não admite").arg(elemento(e));
    case XML_ERR_DOCUMENT_EMPTY:
        return QStringLiteral("o arquivo está vazio");
    case XML_ERR_DOCUMENT_START:
        return QStringLiteral("o arquivo não começa com um documento XML");
    case XML_ERR_DOCUMENT_END:
        return TextoConteudoAposFim();
    // For unclosed and mismatched tags int1 holds the line where the tag was opened. The line that
    // DescreveErroXml adds at the end is where the parser noticed the problem, so one sentence can
    // carry two different lines.
    case XML_ERR_TAG_NOT_FINISHED:
        return QString::fromUtf8(
                   "o arquivo termina antes de fechar a tag%1 aberta na linha %2 (está incompleto ou "
                   "cortado)")
            .arg(tag)
            .arg(e.int1);
    case XML_ERR_TAG_NAME_MISMATCH:
        return QString::fromUtf8("a tag%1 aberta na linha %2 é fechada por </%3>")
            .arg(tag)
            .arg(e.int1)
            .arg(texto(e.str2));
    case XML_ERR_GT_REQUIRED:
        return QString::fromUtf8("falta o '>' de uma tag");
    case XML_ERR_LT_REQUIRED:
    case XML_ERR_LTSLASH_REQUIRED:
        return QString::fromUtf8("falta o fechamento de uma tag");
    case XML_ERR_NAME_REQUIRED:
        return QString::fromUtf8(
            "falta um nome de tag, atributo ou entidade (um '&' no texto deve ser escrito "
            "&amp;)");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_CHARREF:
        return QString::fromUtf8("há um caractere que o XML não admite");
    case XML_ERR_INVALID_ENCODING:
        return QString::fromUtf8("há bytes que não são da codificação declarada");
    case XML_ERR_UNSUPPORTED_ENCODING:
        return QString::fromUtf8("a codificação declarada não é suportada");
    // The entity's name is set between '&' and ';' again, so a str1 of "nbsp" is shown as
    // "&nbsp;".
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return QString::fromUtf8("a entidade &%1; não existe (um '&' no texto deve ser escrito &amp;)")
            .arg(nome);
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        return QString::fromUtf8("falta o ';' de uma entidade (um '&' no texto deve ser escrito &amp;)");
    case XML_ERR_LT_IN_ATTRIBUTE:
        return QString::fromUtf8("há um '<' dentro do valor de um atributo");
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_STRING_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_EQUAL_REQUIRED:
        return QString::fromUtf8("um atributo está sem o valor entre aspas");
    case XML_ERR_STRING_NOT_CLOSED:
        return QString::fromUtf8("o valor de um atributo não fecha as aspas");
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return QString::fromUtf8("o atributo %1 aparece duas vezes na mesma tag").arg(nome);
    case XML_ERR_SPACE_REQUIRED:
        return QString::fromUtf8("falta um espaço entre atributos");
    case XML_ERR_RESERVED_XML_NAME:
        return QString::fromUtf8("a declaração <?xml?> não está no início do arquivo");
    case XML_ERR_NAME_TOO_LONG:
        return QString::fromUtf8("um nome de tag é longo demais");
    case XML_ERR_ENTITY_LOOP:
        return QString::fromUtf8("entidades que se referem umas às outras");
    case XML_NS_ERR_UNDEFINED_NAMESPACE:
        return QString::fromUtf8("o prefixo de namespace %1 não foi declarado").arg(nome);
    case XML_ERR_NO_MEMORY:
        return QString::fromUtf8("memória insuficiente para ler o documento");
    default:
        // A code without a sentence of its own keeps its number, so the cause can still be looked
        // up.
        return QString::fromUtf8("erro de sintaxe XML (código %1 da biblioteca libxml2)").arg(e.code);
    }
}

} // namespace

QString TextoConteudoAposFim() {
    return QString::fromUtf8("há conteúdo depois do fim do documento");
}

QString DescreveErroXml(const _xmlError* erro) {
    if (!erro) return QString::fromUtf8("erro ao ler o XML");
    // a schema's complaint keeps its detail (the value, what was expected), said in Portuguese
    const QString motivo = erro->domain == XML_FROM_SCHEMASV && erro->message
                               ? MensagemEsquemaEmPortugues(QString::fromUtf8(erro->message))
                               : porCodigo(*erro);
    return erro->line > 0 ? QString::fromUtf8("%1, linha %2").arg(motivo).arg(erro->line) : motivo;
}

} // namespace qelt::fiscal
