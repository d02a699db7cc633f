// Compiled into each program that links the installed package; see Cvx::GetDataFolder.
namespace Cvx {
extern const char* const PackageDataFolder;
const char* const PackageDataFolder = DRAVETH_PACKAGE_DATA;
}  // namespace Cvx
