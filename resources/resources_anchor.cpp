// Gives the resource library a translation unit of its own; the resources
// themselves are attached by qt_add_resources.
namespace quobix::resources {
int anchor() { return 0; }
}  // namespace quobix::resources
