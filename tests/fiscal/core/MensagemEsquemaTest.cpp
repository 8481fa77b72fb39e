// The schema validator's complaints told in Portuguese, elements without their namespace.
#include "fiscal/core/xml/MensagemEsquema.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;

// Known complaints are rewritten and their values carried over; the part in braces before an
// element name is dropped whether it is a full address or a short word like ns.
TEST(MensagemEsquema, FormasDoValidadorEmPortugues) {
    // The value %1 in the pattern case is deliberate: were the message filled by successive arg
    // calls, a value holding a place marker would be replaced by the next argument. Code lists
    // keep the quotes around their items, while a pattern loses them.
    const struct {
        const char* libxml2;
        // Must match in full, so a change of wording in the translation has to be repeated here.
        const char* portugues;
    } casos[] = {
        {"Element '{http://www.portalfiscal.inf.br/nfe}ICMSTot': Missing child element(s). Expected is ( "
         "{http://www.portalfiscal.inf.br/nfe}vNF ).",
         "Elemento <ICMSTot>: falta o elemento obrigatório <vNF>"},
        {"Element '{ns}vOutro': This element is not expected. Expected is one of ( {ns}vPIS, {ns}vCOFINS ).",
         "Elemento <vOutro>: não é esperado aqui (esperado: <vPIS>, <vCOFINS>)"},
        {"Element '{ns}cUF': [facet 'enumeration'] The value '01' is not an element of the set {'11', '12'}.",
         "Elemento <cUF>: o valor \"01\" não é um dos códigos do leiaute ('11', '12')"},
        {"Element '{ns}xNome': [facet 'maxLength'] The value 'AB' has a length of '2'; this exceeds the "
         "allowed "
         "maximum length of '1'.",
         "Elemento <xNome>: o valor \"AB\" tem 2 caracteres, e o leiaute pede 1"},
        {"Element '{ns}infNFe': The attribute 'Id' is required but missing.",
         "Elemento <infNFe>: falta o atributo obrigatório Id"},
        {"Element '{ns}infNFe', attribute 'versao': [facet 'pattern'] The value '%1' is not accepted by the "
         "pattern '4\\.00'.",
         "Elemento <infNFe>, atributo versao: o valor \"%1\" não tem a forma do leiaute (4\\.00)"},
        // another form keeps its text
        {"Element '{ns}x': Something else.", "Elemento <x>: Something else."},
        {"Document is empty", "Document is empty"},
    };
    // The original complaint is printed on failure to tell which case broke.
    for (const auto& c : casos)
        EXPECT_EQ(MensagemEsquemaEmPortugues(QString::fromUtf8(c.libxml2)), QString::fromUtf8(c.portugues))
            << c.libxml2;
}
