#pragma once
#include "core/ContextoAplicacao.h"
#include "core/instalacao/Instalacao.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <memory>

class QWidget;

namespace qelt::finance {
struct TMovimentoCaixa;
class TServicoCaixa;
} // namespace qelt::finance
namespace qelt::finance::cobranca {
class TdmForte;
}

namespace qelt::core {

// The company's e-mail account, filled from its settings row.
struct TEmail {
    QString usuario, Senha, servidor, porta;
    bool SSL = false, TLS = false;
};

// The shared data module: the database connection, the shared queries, the state of
// the run and the shared routines. Creating it connects, upgrades the schema and
// reopens the company and settings rows.

class TDados : public QObject {
    Q_OBJECT
public:
    explicit TDados(QObject* parent = nullptr);
    ~TDados() override;

    // Components
    data::TConnection Conexao;
    data::TConnection ConexaoThread;
    data::TQuery qryConsulta, qryExecute, qryUpdate, qryAtualiza;
    data::TQuery qryNumerador, qryNumeroBoleto;
    data::TQuery qryEmpresa, qryPesqEmp, qryParametro, qryConfig, qryTerminal, qryVersao;
    data::TQuery qryLog, qryMensagemZap, qryUsuarios, qryPesqUsuario;
    data::TQuery qryPessoas, qryCliente, qryProd, qryFPG, qryMesas, qryQuartos;
    data::TQuery qryPV, qryPV_Itens, qryNFE_M, qryCR, qryContas, qryCaixa;
    // Permissions
    data::TQuery qryTelas, qryPermissoes, qryPermissoesBotao;
    // Finance
    data::TQuery qryTransf, qryCC, qryFichaCliente, qryPlano, qryCP, qryCPPagamento, qryCRRecebimento;
    data::TQuery qryContasPagarDash, qryContasReceberDash;
    // Registers and documents whose rows the module fills and keys
    data::TQuery qryGrupo, qrySabores, qryEntregador, qryIdiomas, qryUnidade, qryFornecedor, qryVendedor;
    data::TQuery qryTransp, qryMotorista, qryVeiculos_cavalo, qryVeiculos_Reboque;
    data::TQuery qryOrcamento, qryItensO, qryProdutos, qryItensCad, qryItensNegativo, qryPesqProd;
    data::TQuery qryNFCE_M, QRYNFCE_D, qrySped_Config, qryXmlMaster, QryXmlDetail, qryXMLProduto;
    data::TQuery qryEtiqueta, qryEtq_Campos;

    TEmail ConfigEmail;
    QString VersaoBanco;
    // The version a full upgrade pass of this run left the database at (empty before one):
    // a later pass that reads the same version has nothing left to do.
    QString EsquemaConferido;

    // The application context: it owns the session and the state of the run (screens
    // change it through its operations); the run-state names below read it.
    TContextoAplicacao& Contexto() { return contexto_; }

private:
    TContextoAplicacao contexto_;

public:
    TInstalacao& Instalacao = contexto_.instalacao_;
    // State of the run
    int& idUsuario = contexto_.estado_.Usuario;
    QString& vUsuario = contexto_.estado_.NomeUsuario;
    int& idEmpresa = contexto_.estado_.Empresa;
    bool& eSupervisor = contexto_.estado_.Supervisor;
    bool vKolvemarte = false;
    bool& vFechaPrograma = contexto_.estado_.Fechando;
    bool& IsGlobalOffline = contexto_.estado_.Online; // true: online
    QString& NomeTerminal = contexto_.estado_.Terminal;
    QString MAC;
    QDateTime FDataSistema;
    QString& FTIpoPDV = contexto_.estado_.ModoVenda;
    bool& TerminalCaixa = contexto_.estado_.TerminalCaixa;
    QString& Tela = contexto_.estado_.TelaVenda;
    QString vEnviarSefa;
    QString& vConta = contexto_.estado_.Conta;
    int& idCaixa = contexto_.estado_.Caixa;
    int idCaixaPadrao = 0, idCaixaTerminal = 0, idPeriodo = 0;
    QString vDescCaixa, vSitCaixa, vTipoCaixa;
    QDateTime vDataCaixa;
    int& Lote = contexto_.estado_.Lote;
    int& vidLote = contexto_.estado_.LoteLancamento;
    QString& aMenu = contexto_.estado_.Menu;
    QString& aUsuario = contexto_.estado_.ModoUsuarios;
    int aTag = 0;
    QWidget* vForm = nullptr;
    bool& vAutorizar = contexto_.estado_.Autorizado;
    bool& vChamaImpressao = contexto_.estado_.ChamaImpressao;
    bool& vPodeFecharCaixa = contexto_.estado_.PodeFecharCaixa;
    bool& vPodeFecharCompra = contexto_.estado_.PodeFecharCompra;
    bool& vLancamentoCaixa = contexto_.estado_.LancamentoCaixa;
    bool& vLiberaProduto = contexto_.estado_.LiberaProduto;
    bool& vLiberaPessoa = contexto_.estado_.LiberaPessoa;
    bool& vMudouEstoque = contexto_.estado_.MudouEstoque;
    bool LocProd = false;
    bool bNFePDVTransmitida = false;
    int& vCodProduto = contexto_.estado_.ProdutoEscolhido;
    int& vCodProduto2 = contexto_.estado_.ProdutoEscolhidoCompra;
    int vCodGrupo = 0;
    double vPrecoProduto = 0, vDesc_Item = 0;
    QString Email;

    // Start-up
    void DataModuleCreate();
    void ConexaoAfterConnect(data::TConnection& connection);
    // True when it changed a row (in the caller's transaction).
    bool CriptografaSenhas(data::TConnection& connection);
    void FechaSistema();
    // The connection settings of Banco.ini; the installation deciphers the password and
    // gives it when the file has none.
    static data::TConnectionParams LerBancoIni(const QString& programFolder, const TInstalacao& instalacao);

    // Settings cipher with the installation's key
    QString Crypt(const QString& action, const QString& src) const;

    // Numbering
    int Numerador(const QString& Tabela, const QString& Campo, const QString& filtra, const QString& where,
                  const QString& Valor);
    // Gives a query's inserts a fresh key from Numerador when another terminal took theirs.
    void UsaNumerador(data::TQuery& query, const QString& tabela, const QString& campo);
    int RetornoNumeroBoleto();
    void UpdateTipoBoleto(int codigo);

    // Schema back-fill of copied names
    int AjustaCamposNovos(const QString& tela); // the rows it filled

    // Computer identity and e-mail settings
    QString Getcomputer() const;
    QString GetMacAddress() const;
    void CarregaConfigEmail();
    void CarregaConfigEmail(TEmail& email);

    // Terminal row, working folders and the connection probe
    QString GetBuildInfo(const QString& Prog) const;
    void CriaTerminal();
    void AbreTerminal();
    void AtualizaTerminal();
    void CriaPastas();
    void Conectado();
    // One network adapter as the probe sees it.
    struct TAdaptador {
        bool Ativo = false;       // up
        bool Funcionando = false; // running
        bool Local = false;       // loopback
        bool ComEndereco = false;
    };
    // What the adapters say: true a connection, false none, empty when they tell neither
    // (an adapter up but not yet running or without an address).
    static std::optional<bool> EstadoConexao(const std::vector<TAdaptador>& adaptadores);
    void LimpaTerminais();

    // Screen permissions
    void Habilitacoes(const QString& aMenu, const QString& aform);
    void UpdateTela(const QString& aform);
    // True when some user got rights on a screen it had none on. Lidas: qryTelas was just
    // read whole in the caller's unit of work, and is not read again.
    enum class TTelas { Relidas, Lidas };
    bool AjustaPermissoes(TTelas telas = TTelas::Relidas);
    void InserePermissoes(int aTela);
    // A right of qryPermissoesBotao ("INCLUIR", "EDITAR", "EXCLUIR", "VISUALIZAR"): false when absent.
    bool Permite(const QString& direito) const;

    // Cash book and sale reversal
    void EstornaFinanceiro(int codigo);
    void DeletaRemessa(const QString& Caminho, const QString& Arquivo);

    // Tests, rounding and small lookups
    bool EhNumero(const QString& s) const;
    bool EhLetra(const QString& s) const;
    QString SoNumero(const QString& fField) const;
    bool ValidaGTIN(const QString& AGTIN) const;
    double Truncar(double Valor, int casas) const;
    double TBRound(double Value, int Decimals) const;
    int buscacodigoPessoa(const QString& referencia);
    int buscacodigoProduto(const QString& sql, const QString& parametro);
    bool BuscaPlanoConta(int codigo);
    QString BuscarCFOP(const QString& CFOP);
    void limpaFlagCR(int codigo);
    void limpaFlagCP(int codigo);
    void mensagens(const QString& mensagem);

    // The active company (the current row of qryEmpresa), 0 when none.
    int EmpresaAtual() const;

    // Products: the register's shared lists, the label and flyer queues, cost and stock updates
    data::TQuery qryAcerta, qryMarca, qryPrincipio, qryCSOSN, qryDesoneracao, qryProdImpPadrao;
    data::TMemDataSet cdsProduto, cdsEncarte;
    void AjustaPreco(int produto, int compra, double preco, double margemc, double venda, double margem,
                     double preco2 = 0, bool modo = false);
    void AtualizaEstoque(double Qtd, int idProduto);
    void preparaProdutos();
    // People lookups, interest, sale state, till helpers and the WhatsApp queue
    data::TQuery qryCidade;
    void InsereMensagemZap(const QString& anexo, const QString& fone, const QString& Mensagem,
                           const QString& MensagemPadrao, const QString& Pessoa, const QString& Empresa,
                           const QString& Origem);
    void InsereMensagemZap(const QString& anexo, const QString& fone, const QString& Mensagem,
                           const QString& MensagemPadrao, const QString& Empresa, const QString& Origem);
    QString PegaNomePessoa(int id);
    QString buscaemailPessoa(int codigo);
    int BuscaCodigoIbge(const QString& cidade, const QString& uf);
    QString BuscaDescricaoProduto(int codigo);
    QString BuscaDescricaoProdutoBarra(const QString& codigo);
    int CodigoBarra_Aux(const QString& codigo);
    int buscafpg(const QString& tipo);
    int somaritem(int idVen);
    bool checanfce(int codigo);
    double BuscaIcms(const QString& tipo, const QString& UFOrigem, const QString& UFDestino);
    QDate AlteraDataPreco(int codigo);
    void estornaserial(int idSerial);
    int DiasAtraso(const QDate& DataVencimento, const QDate& DataAtual, int Carencia) const;
    double CalculaJuros();
    QString Spaces(int C) const;
    QString Alinha(const QString& Texto, int Total, bool Lado) const;
    void GetComponentes() {}
    void SetComponentes() {}
    void Permissoes_NavBar() {}
    void BloqueiaCliente() {}
    void ConfiguraEstilo(const QString&) {}
    QString BuscaEstadoDesc(const QString&) { return {}; }
    QString BuscaEstadoSigla(const QString&) { return {}; }
    void InsereCaixa(int Empresa, int IDCR, int FKPLANO, int FKCONTA, int ID_USUARIO,
                     const QString& TIPO_MOVIMENTO, const QString& FPG, const QString& DOC,
                     const QString& HISTORICO, const QString& TRANSFERENCIA, const QString& ECARTAO,
                     double ENTRADA);
    void LimpaCaixa(int codigo);
    bool CarregaCaixa(int PIdCaixa);
    double BuscaValor(int Codigo, const QString& tp);
    int GetIdFormaForAtalho(const QString& sAtalho);
    QString GetParcelas(int codigo);
    void ChecaPDV();
    // Finance: settlement sums and the cash rows of settlements (rules in finance/Titulos)
    data::TQuery qrySomaRec, qrySomaPaga;
    int InsereCaixa(const finance::TMovimentoCaixa& movimento);
    // Boletos of invoice instalments over the boleto data module's component (rules in
    // finance/cobranca/ServicoBoleto)
    data::TQuery qryBoletoParam;
    void ZerarListaBoleto(finance::cobranca::TdmForte& dm);
    void CarregarParametrosBoleto(finance::cobranca::TdmForte& dm);
    bool IncluiBoleto(finance::cobranca::TdmForte& dm, int iCodCliente, const QDate& dtVencimento,
                      const QString& NumDocumento, double rValor, double rVlrJuros, double rVlrDesconto,
                      double rVlrAbatimento, double rPercMulta, const QString& dtJuros,
                      const QString& dtDesconto, const QString& dtAbatimento, const QString& dtProtesto,
                      const QString& sInstrucao01, const QString& sInstrucao02, const QDate& dtEmissao,
                      QString& CodBarras);
    bool RegistraBoleto(finance::cobranca::TdmForte& dm);
    void GerarBoleto(finance::cobranca::TdmForte& dm, QString& sPath, QString& sErro, bool bImprimir);
    void GravarNoGerenciadorBoleto(finance::cobranca::TdmForte& dm, const QString& sOrigem,
                                   const QString& sPath, int iCodCReceber, int iCodNFeFatura,
                                   const QString& CodigoBarras);
    // Customer lookup of the sale screens (rules in core/ServicoConsultaCliente)
    void ConsultaCliente(int& iCodCliente, QString& sRazao, QString& sFantasia);

private:
    void criaConsultas();
    void preparaPermissoes();
    void preparaFinanceiro();
    void preparaEventos();
    void conectaInicio();
    bool cifrandoConfig_ = false;
    std::unique_ptr<finance::TServicoCaixa> caixa_;
    // People lookups and till helpers
    void preparaPessoas();
};

// The global instance: every screen reaches the module through it.
extern TDados* Dados;

// The application context of the run (the data module's): what screens read and change
// the run's state through.
TContextoAplicacao& Contexto();

} // namespace qelt::core
