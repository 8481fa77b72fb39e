// The order receipt the sales list falls back on when a template file is missing: a 74 mm
// "DAV - DOCUMENTO AUXILIAR DE VENDA" of unlimited height.
#include "orders/screens/PedidoVenda.h"

namespace qelt::orders {

// Hands pedidoPdf a complete report template as JSON bytes, so a sale can still be printed,
// previewed or exported when its template file won't load. The text is fixed and takes no sale
// data: the bracketed names and the "campo" entries are filled in later from what pedidoPdf
// registers, namely frxDBPV, frxDBItens, frxDBEmpresa, frxDBCliente and the PAGAMENTOS variable.
// Renaming one of those there means renaming it here too. The bands run from the company, sale and
// customer heading through the column titles and one line per item to the totals, barcode and
// remarks.
QByteArray ReciboDavPadrao() {
    // Each item's y counts from the top of its own band, so a band's height must cover its lowest
    // item: in the summary the remarks start at 61 and take 10, ending at 71 of 72. Column titles
    // and item fields share x and width, 34 + 14 + 10 + 16 = 74, and must be changed in pairs to
    // stay aligned. The barcode is centred, 12 + 50 + 12 = 74. The heading has to keep its "DAV -
    // " start, since MarcaCancelado finds it by that. A closing parenthesis followed by a double
    // quote would end the raw string early.
    return QByteArrayLiteral(R"({
  "titulo": "DAV - DOCUMENTO AUXILIAR DE VENDA",
  "pagina": {"tamanho": "80mm"},
  "fonte": {"familia": "DejaVu Sans", "tamanho": 7},
  "bandas": [
    {"tipo": "TituloRelatorio", "altura": 50, "itens": [
      {"tipo": "texto", "x": 0, "y": 0, "largura": 74, "altura": 4, "texto": "DAV - DOCUMENTO AUXILIAR DE VENDA", "negrito": true, "alinhamento": "centro"},
      {"tipo": "texto", "x": 0, "y": 5, "largura": 74, "altura": 4, "texto": "[frxDBEmpresa.FANTASIA]", "negrito": true, "alinhamento": "centro"},
      {"tipo": "texto", "x": 0, "y": 9, "largura": 74, "altura": 4, "texto": "[frxDBEmpresa.ENDERECO], [frxDBEmpresa.NUMERO]", "alinhamento": "centro"},
      {"tipo": "texto", "x": 0, "y": 13, "largura": 74, "altura": 4, "texto": "FONE: [frxDBEmpresa.FONE]  [frxDBEmpresa.BAIRRO] - [frxDBEmpresa.CIDADE]/[frxDBEmpresa.UF]", "alinhamento": "centro"},
      {"tipo": "texto", "x": 0, "y": 17, "largura": 74, "altura": 4, "texto": "CNPJ: [frxDBEmpresa.CNPJ]  IE: [frxDBEmpresa.IE]", "alinhamento": "centro"},
      {"tipo": "linha", "x": 0, "y": 22, "largura": 74, "altura": 0},
      {"tipo": "texto", "x": 0, "y": 23, "largura": 74, "altura": 4, "texto": "NUMERO: [frxDBPV.CODIGO]   [frxDBPV.DATA_EMISSAO]   [frxDBPV.HORA]"},
      {"tipo": "texto", "x": 0, "y": 27, "largura": 74, "altura": 4, "texto": "CLIENTE: [frxDBCliente.RAZAO]"},
      {"tipo": "texto", "x": 0, "y": 31, "largura": 74, "altura": 4, "texto": "CNPJ: [frxDBCliente.CNPJ]"},
      {"tipo": "texto", "x": 0, "y": 35, "largura": 74, "altura": 4, "texto": "    END: [frxDBCliente.ENDERECO], [frxDBCliente.NUMERO] - [frxDBCliente.BAIRRO]"},
      {"tipo": "texto", "x": 0, "y": 39, "largura": 74, "altura": 4, "texto": "VENDEDOR: [frxDBPV.VENDEDOR]"},
      {"tipo": "linha", "x": 0, "y": 44, "largura": 74, "altura": 0}
    ]},
    {"tipo": "CabecalhoColunas", "altura": 5, "itens": [
      {"tipo": "texto", "x": 0, "y": 0, "largura": 34, "altura": 4, "texto": "PRODUTO", "negrito": true},
      {"tipo": "texto", "x": 34, "y": 0, "largura": 14, "altura": 4, "texto": "PREÇO", "negrito": true, "alinhamento": "direita"},
      {"tipo": "texto", "x": 48, "y": 0, "largura": 10, "altura": 4, "texto": "QTD", "negrito": true, "alinhamento": "direita"},
      {"tipo": "texto", "x": 58, "y": 0, "largura": 16, "altura": 4, "texto": "TOTAL", "negrito": true, "alinhamento": "direita"}
    ]},
    {"tipo": "Detalhe", "dataset": "frxDBItens", "altura": 4, "itens": [
      {"tipo": "campo", "x": 0, "y": 0, "largura": 34, "altura": 4, "campo": "frxDBItens.DESCRICAO_SL"},
      {"tipo": "campo", "x": 34, "y": 0, "largura": 14, "altura": 4, "campo": "frxDBItens.PRECO", "formato": "0.00", "alinhamento": "direita"},
      {"tipo": "campo", "x": 48, "y": 0, "largura": 10, "altura": 4, "campo": "frxDBItens.QTD", "formato": "0.000", "alinhamento": "direita"},
      {"tipo": "campo", "x": 58, "y": 0, "largura": 16, "altura": 4, "campo": "frxDBItens.TOTAL", "formato": "0.00", "alinhamento": "direita"}
    ]},
    {"tipo": "Sumario", "altura": 72, "itens": [
      {"tipo": "linha", "x": 0, "y": 1, "largura": 74, "altura": 0},
      {"tipo": "texto", "x": 0, "y": 2, "largura": 74, "altura": 4, "texto": "FORMA DE PAGAMENTO", "negrito": true},
      {"tipo": "texto", "x": 0, "y": 6, "largura": 74, "altura": 10, "texto": "[PAGAMENTOS]", "quebra": true},
      {"tipo": "texto", "x": 0, "y": 17, "largura": 74, "altura": 4, "texto": "TOTALIZADORES", "negrito": true},
      {"tipo": "texto", "x": 0, "y": 21, "largura": 40, "altura": 4, "texto": "SUBTOTAL >>>"},
      {"tipo": "campo", "x": 40, "y": 21, "largura": 34, "altura": 4, "campo": "frxDBPV.SUBTOTAL", "formato": "0.00", "alinhamento": "direita"},
      {"tipo": "texto", "x": 0, "y": 25, "largura": 40, "altura": 4, "texto": "DESCONTO >>>"},
      {"tipo": "campo", "x": 40, "y": 25, "largura": 34, "altura": 4, "campo": "frxDBPV.DESCONTO", "formato": "0.00", "alinhamento": "direita"},
      {"tipo": "texto", "x": 0, "y": 29, "largura": 40, "altura": 4, "texto": "TOTAL >>>", "negrito": true},
      {"tipo": "campo", "x": 40, "y": 29, "largura": 34, "altura": 4, "campo": "frxDBPV.TOTAL", "formato": "0.00", "alinhamento": "direita", "negrito": true},
      {"tipo": "texto", "x": 0, "y": 33, "largura": 40, "altura": 4, "texto": "TROCO >>>"},
      {"tipo": "campo", "x": 40, "y": 33, "largura": 34, "altura": 4, "campo": "frxDBPV.TROCO", "formato": "0.00", "alinhamento": "direita"},
      {"tipo": "texto", "x": 0, "y": 38, "largura": 74, "altura": 8, "texto": "[frxDBEmpresa.OBSNFCE]", "quebra": true},
      {"tipo": "barras", "x": 12, "y": 47, "largura": 50, "altura": 12, "campo": "frxDBPV.CODIGO", "simbologia": "code128"},
      {"tipo": "texto", "x": 0, "y": 61, "largura": 74, "altura": 10, "texto": "[frxDBPV.OBSERVACOES]", "quebra": true}
    ]}
  ]
})");
}

} // namespace qelt::orders
